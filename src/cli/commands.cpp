#include "cli/commands.h"

#include "calc/back_conversion.h"
#include "calc/calendar.h"
#include "calc/date_entry.h"

#include <string>

namespace Cli {

namespace {

Calc::Recusa RecusaDe(const std::string& motivo)
{
    return Calc::Recusa{motivo};
}

// The stardate text the page shows at the date and time, as the date entry
// dialog receives it.
Calc::Resultado<std::string> EstelarMostrada(double data, double hora, bool ficcional)
{
    const Calc::Resultado<Figuras> figuras = FigurasDaPagina(data, hora, ficcional);
    if (!figuras)
        return RecusaDe(figuras.Motivo());
    return ficcional ? figuras->ficcional->dataEstelar : figuras->civil->dataEstelar;
}

// The dialog takes its kind from the text it is handed, and checks the entry
// against that kind.
Calc::Resultado<void> EntradaAceita(std::string_view mostrado, std::string_view entrada)
{
    return Calc::ValidarEntrada(Calc::TipoDoTexto(mostrado), entrada);
}

// The page's date in automatic mode at `agora`.
Calc::Resultado<double> DataAutomatica(Instante agora, bool ficcional)
{
    const Calc::Resultado<double> hoje = Calc::DataDoRelogio(agora.data, ficcional);
    if (!hoje)
        return hoje;
    return Calc::DiaDoCalendario(*hoje);
}

} // namespace

Calc::Resultado<Figuras> FigurasDaPagina(double data, double hora, bool ficcional)
{
    Figuras figuras;
    figuras.data = data;
    figuras.hora = hora;
    if (ficcional) {
        Calc::Resultado<Calc::DataFiccional> estelar = Calc::CalculoDataEF(data, hora);
        if (!estelar)
            return Calc::Recusa{Calc::kErroCalculoDataEstelar};
        figuras.ficcional = *estelar;
        return figuras;
    }
    Calc::DataCivil civil = Calc::CalculoDataER(data, hora);
    if (!civil.diaJuliano || !civil.dataPorExtenso)
        return Calc::Recusa{Calc::kErroCalculoDataEstelar};
    figuras.civil = std::move(civil);
    return figuras;
}

Calc::Resultado<Figuras> FigurasDoRelogio(Instante agora, bool ficcional)
{
    const Calc::Resultado<double> data = DataAutomatica(agora, ficcional);
    if (!data)
        return RecusaDe(data.Motivo());
    return FigurasDaPagina(*data, agora.Hora(), ficcional);
}

Calc::Resultado<Figuras> FigurasDaData(std::string_view data, std::string_view hora, bool ficcional)
{
    const Calc::Resultado<double> dia = Calc::LerDataDoCalendario(data);
    if (!dia)
        return RecusaDe(dia.Motivo());
    const Calc::Resultado<double> instante = Calc::LerHoraDoDia(hora);
    if (!instante)
        return RecusaDe(instante.Motivo());
    return FigurasDaPagina(*dia, *instante, ficcional);
}

Calc::Resultado<DataDefinida> DataDoDiaJuliano(std::string_view texto, Instante agora)
{
    const Calc::Resultado<double> hoje = DataAutomatica(agora, false);
    if (!hoje)
        return RecusaDe(hoje.Motivo());
    const Calc::DataCivil mostrada = Calc::CalculoDataER(*hoje, agora.Hora());
    const Calc::Resultado<void> entrada = EntradaAceita(mostrada.textoDiaJuliano, texto);
    if (!entrada)
        return RecusaDe(entrada.Motivo());
    const std::int64_t dias = Calc::DeslocamentoDiaJuliano(mostrada.textoDiaJuliano, texto);
    const Calc::Resultado<double> data = Calc::DiaDoCalendario(*hoje + static_cast<double>(dias));
    if (!data)
        return Calc::Recusa{Calc::kErroAjusteDataTerrestre};
    return DataDefinida{*data, std::nullopt};
}

Calc::Resultado<DataDefinida> DataDaEstelar(std::string_view texto, bool ficcional,
                                            std::optional<double> referencia, Instante agora)
{
    const Calc::Resultado<double> base =
        referencia ? Calc::DiaDoCalendario(*referencia) : DataAutomatica(agora, ficcional);
    if (!base)
        return RecusaDe(base.Motivo());
    const Calc::Resultado<std::string> mostrada = EstelarMostrada(*base, agora.Hora(), ficcional);
    if (!mostrada)
        return RecusaDe(mostrada.Motivo());
    const Calc::Resultado<void> entrada = EntradaAceita(*mostrada, texto);
    if (!entrada)
        return RecusaDe(entrada.Motivo());

    if (ficcional) {
        // Each part is refused on its own, the date first, as the window sets them.
        const Calc::DataHoraFiccional alvo = Calc::CalculoDataTF(texto);
        if (!alvo.data)
            return RecusaDe(alvo.data.Motivo());
        const Calc::Resultado<double> data = Calc::DiaDoCalendario(*alvo.data);
        if (!data)
            return RecusaDe(data.Motivo());
        if (!alvo.hora)
            return RecusaDe(alvo.hora.Motivo());
        return DataDefinida{*data, *alvo.hora};
    }

    const Calc::Resultado<Calc::AjusteDataEstelar> ajuste = Calc::CalculoDataTR(*mostrada, texto);
    if (!ajuste)
        return RecusaDe(ajuste.Motivo());
    const Calc::Resultado<double> data =
        Calc::DiaDoCalendario(*base + static_cast<double>(ajuste->dias));
    if (!data)
        return Calc::Recusa{Calc::kErroAjusteDataTerrestre};
    return DataDefinida{*data, ajuste->hora};
}

Calc::Resultado<Calc::ResultadoFDT> DobraFDT(std::string_view fator, std::string_view distancia)
{
    if (Calc::ValidarFator(fator) != Calc::ValidacaoFator::Aceito)
        return Calc::Recusa{Calc::kMensagemFatorForaDoIntervalo};
    const Calc::Resultado<void> distanciaAceita = Calc::ValidarDistancia(distancia);
    if (!distanciaAceita)
        return RecusaDe(distanciaAceita.Motivo());
    return Calc::CalculoDobra1(fator, distancia);
}

Calc::Resultado<Calc::ResultadoFTD> DobraFTD(std::string_view fator, const Tempo& tempo)
{
    if (Calc::ValidarFator(fator) != Calc::ValidacaoFator::Aceito)
        return Calc::Recusa{Calc::kMensagemFatorForaDoIntervalo};
    return Calc::CalculoDobra2(fator, tempo[0], tempo[1], tempo[2], tempo[3]);
}

Calc::Resultado<Calc::ResultadoDTF> DobraDTF(std::string_view distancia, const Tempo& tempo)
{
    return Calc::CalculoDobra3(distancia, tempo[0], tempo[1], tempo[2], tempo[3]);
}

} // namespace Cli
