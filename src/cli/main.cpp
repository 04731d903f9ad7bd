// vortelix-cli: the calculators of the window for shells, scripts and status
// bars. Exit codes: 0 done, 1 a value the calculators refuse (or a line of
// `data -` that failed), 2 a usage error.
#include "calc/distances.h"
#include "cli/arguments.h"
#include "cli/bulk.h"
#include "cli/clock.h"
#include "cli/commands.h"
#include "cli/locale_reading.h"
#include "cli/output.h"
#include "util/date_text.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace Cli;

constexpr char kPrograma[] = "vortelix-cli";

bool EscreverLinha(const std::string& linha)
{
    return std::fwrite(linha.data(), 1, linha.size(), stdout) == linha.size() &&
           std::fputc('\n', stdout) != EOF && std::fflush(stdout) == 0;
}

void Mensagem(const std::string& texto)
{
    std::fprintf(stderr, "%s: %s\n", kPrograma, TextoDaMensagem(texto).c_str());
}

// One result: its line (or JSON object) on standard output and the window's
// information beside it on standard error; a refusal's message and exit 1.
template <class T> int Emitir(const Pedido& pedido, const Calc::Resultado<T>& resultado)
{
    if (!resultado) {
        if (pedido.formato == Formato::Json)
            EscreverLinha(LinhaJson(JsonDaRecusa(resultado.Motivo())));
        else
            Mensagem(resultado.Motivo());
        return 1;
    }
    std::string linha;
    if (pedido.formato == Formato::Json) {
        linha = LinhaJson(Json(*resultado));
    } else {
        AcrescentarTexto(linha, *resultado);
        if (const auto aviso = Aviso(*resultado))
            Mensagem(*aviso);
    }
    return EscreverLinha(linha) ? 0 : 1;
}

// What `agora` shows at an instant, in the chosen format.
std::string LinhaDoRelogio(const Pedido& pedido, Instante agora)
{
    const Calc::Resultado<Figuras> figuras = FigurasDoRelogio(agora, pedido.ficcional);
    switch (pedido.formato) {
    case Formato::Curto:
        return EstelarSozinha(figuras);
    case Formato::Waybar:
        return LinhaWaybar(figuras, pedido.ficcional ? FigurasDoRelogio(agora, false) : figuras,
                           pedido.ficcional);
    case Formato::Json:
        return LinhaJson(figuras ? Json(*figuras) : JsonDaRecusa(figuras.Motivo()));
    case Formato::Texto:
        break;
    }
    if (!figuras)
        return TextoDaMensagem(figuras.Motivo());
    std::string linha;
    AcrescentarTexto(linha, *figuras);
    return linha;
}

// What decides whether a new line is due: the figures shown, not the time
// of day that a JSON line carries beside them.
std::string FigurasMostradas(const Pedido& pedido, Instante agora)
{
    if (pedido.formato == Formato::Waybar)
        return LinhaDoRelogio(pedido, agora);
    Pedido texto = pedido;
    texto.formato = Formato::Texto;
    return LinhaDoRelogio(texto, agora);
}

// Prints what `agora` shows, then a new line only when the figures change,
// sleeping until the moment they do.
int Vigiar(const Pedido& pedido, Relogio& relogio)
{
    const auto mostradas = [&](Instante i) { return FigurasMostradas(pedido, i); };
    Instante agora = relogio.Agora();
    std::string ultimas = mostradas(agora);
    if (!EscreverLinha(LinhaDoRelogio(pedido, agora)))
        return 1;
    for (;;) {
        if (!relogio.DormirAte(ProximaMudanca(agora, mostradas)))
            return 0;
        agora = relogio.Agora();
        std::string novas = mostradas(agora);
        if (novas != ultimas) {
            if (!EscreverLinha(LinhaDoRelogio(pedido, agora)))
                return 1;
            ultimas = std::move(novas);
        }
    }
}

int Agora(const Pedido& pedido, Relogio& relogio)
{
    if (pedido.vigiar)
        return Vigiar(pedido, relogio);
    const Instante agora = relogio.Agora();
    if (pedido.formato == Formato::Curto || pedido.formato == Formato::Waybar) {
        const bool ok = FigurasDoRelogio(agora, pedido.ficcional).Ok();
        return EscreverLinha(LinhaDoRelogio(pedido, agora)) && ok ? 0 : 1;
    }
    return Emitir(pedido, FigurasDoRelogio(agora, pedido.ficcional));
}

int EmLote(const Pedido& pedido)
{
    Lote lote;
    const bool escrito =
        ConverterEmLote(stdin, stdout, pedido.ficcional, pedido.formato == Formato::Json, lote);
    if (lote.erroDeLeitura) {
        Mensagem("erro ao ler a entrada padrão.");
        return 1;
    }
    if (!escrito)
        return 1;
    if (lote.erros > 0) {
        std::fprintf(stderr, "%s: %lld de %lld linhas com erro.\n", kPrograma, lote.erros,
                     lote.linhas);
        return 1;
    }
    return 0;
}

int Executar(const Pedido& p, Relogio& relogio)
{
    switch (p.comando) {
    case Comando::Agora:
        return Agora(p, relogio);
    case Comando::Data:
        if (p.data == "-")
            return EmLote(p);
        return Emitir(p, FigurasDaData(p.data, p.hora, p.ficcional));
    case Comando::DiaJuliano:
        return Emitir(p, DataDoDiaJuliano(p.valor, relogio.Agora()));
    case Comando::Estelar: {
        std::optional<double> referencia;
        if (p.referencia)
            referencia = Util::TextoParaData(*p.referencia);
        return Emitir(p, DataDaEstelar(p.valor, p.ficcional, referencia, relogio.Agora()));
    }
    case Comando::DobraFDT:
        return Emitir(p, DobraFDT(p.fator, p.distancia));
    case Comando::DobraFTD:
        return Emitir(p, DobraFTD(p.fator, {p.anos, p.dias, p.horas, p.minutos}));
    case Comando::DobraDTF:
        return Emitir(p, DobraDTF(p.distancia, {p.anos, p.dias, p.horas, p.minutos}));
    case Comando::Distancia:
        return Emitir(p, Calc::CalculoDistaX(p.valor));
    }
    return 1;
}

int AnoDe(const Instante& instante)
{
    using namespace std::chrono;
    const year_month_day dia{sys_days{year{1899} / December / 30} +
                             days{static_cast<long>(instante.data)}};
    return static_cast<int>(dia.year());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Analise analise = AnalisarArgumentos(argc, argv);
        if (!analise.pedido)
            return analise.codigo;
        const Pedido& pedido = *analise.pedido;

        std::unique_ptr<Relogio> relogio;
        try {
            relogio = CriarRelogio();
        } catch (const ErroDoRelogio& e) {
            Mensagem(e.mensagem);
            return 2;
        }
        if (const auto aviso = AplicarConvencoesDoLocale(AnoDe(relogio->Agora())))
            Mensagem(*aviso);
        if (const auto erro = ConferirValores(pedido)) {
            std::fputs(MensagemDeUso(NomeDoComando(pedido.comando), *erro).c_str(), stderr);
            return 2;
        }
        return Executar(pedido, *relogio);
    } catch (const std::exception& e) {
        Mensagem(std::string("erro inesperado: ") + e.what());
    } catch (...) {
        Mensagem("erro inesperado.");
    }
    return 1;
}
