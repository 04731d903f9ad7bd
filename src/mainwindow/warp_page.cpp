// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Handlers of the page "Dobra Espacial" (FDT, FTD, DTF) and the key handler
// of every numeric input of the warp and distance pages. The handlers only
// move texts between the edits and the calculators of calc/warp.h; a refused
// calculation leaves the outputs with the texts of the last one that worked,
// and any other failure is ignored (Silencioso).
// TAplicativo: ConectarPaginaDobra, NumeroKeyPress, FatorValor1Change, DistaValor1Change,
//     CalculoDobra1, FatorValor2Change, CalculoDobra2, DistaValor3Change, CalculoDobra3
#include "mainwindow/main_window.h"

#include "calc/numeric_keys.h"
#include "calc/warp.h"
#include "messages/error_report.h"
#include "messages/message_dialog.h"
#include "platform/text_conversion.h"
#include "widgets/result_field.h"

#include <QLineEdit>
#include <string>

namespace Janelas {

namespace {

using Mensagens::MostrarErro;
using Plataforma::Texto;

// Validates a factor edit. A factor out of range is refused; once the change
// has been handled, the message is shown and the edit reset to "1" or "10",
// if it still holds a factor out of range. That write re-runs the edit's
// change handler, nested, which then calculates with the reset factor.
// Returns whether the caller should calculate with the text as it stands.
bool FatorAceito(QLineEdit* fator)
{
    if (Calc::ValidarFator(Texto(fator->text())) == Calc::ValidacaoFator::Aceito)
        return true;
    Mensagens::MostrarDepois(
        fator, Mensagens::Silencioso([fator] {
            const Calc::ValidacaoFator validacao = Calc::ValidarFator(Texto(fator->text()));
            if (validacao == Calc::ValidacaoFator::Aceito)
                return; // a later change brought it into range
            MostrarErro(Texto(Calc::kMensagemFatorForaDoIntervalo));
            fator->setText(validacao == Calc::ValidacaoFator::RepoeUm ? QStringLiteral("1")
                                                                      : QStringLiteral("10"));
        }));
    return false;
}

} // namespace

void TAplicativo::ConectarPaginaDobra()
{
    const auto fdtFator = Mensagens::Silencioso([this](const QString&) { FatorValor1Change(); });
    const auto fdtDistancia =
        Mensagens::Silencioso([this](const QString&) { DistaValor1Change(); });
    const auto ftd = Mensagens::Silencioso([this](const QString&) { FatorValor2Change(); });
    const auto dtf = Mensagens::Silencioso([this](const QString&) { DistaValor3Change(); });

    connect(FatorValor1, &QLineEdit::textChanged, this, fdtFator);
    connect(DistaValor1, &QLineEdit::textChanged, this, fdtDistancia);
    for (QLineEdit* edit :
         {FatorValor2, TempoTotalReal2a, TempoTotalReal2d, TempoTotalReal2h, TempoTotalReal2m})
        connect(edit, &QLineEdit::textChanged, this, ftd);
    for (QLineEdit* edit :
         {DistaValor3, TempoTotalReal3a, TempoTotalReal3d, TempoTotalReal3h, TempoTotalReal3m})
        connect(edit, &QLineEdit::textChanged, this, dtf);
}

bool TAplicativo::NumeroKeyPress(QChar& tecla)
{
    const bool aceita = Calc::TeclaNumericaAceita(Texto(QString(tecla)));
    if (!aceita)
        tecla = QChar();
    return aceita;
}

// --- FDT: factor and distance give the time -----------------------------------

void TAplicativo::FatorValor1Change()
{
    if (FatorAceito(FatorValor1))
        CalculoDobra1(FatorValor1->text(), DistaValor1->text());
}

void TAplicativo::DistaValor1Change()
{
    const Calc::Resultado<void> distancia = Calc::ValidarDistancia(Texto(DistaValor1->text()));
    if (!distancia) {
        Mensagens::MostrarDepois(DistaValor1, Mensagens::Silencioso([motivo = distancia.Motivo()] {
                                     MostrarErro(Texto(motivo));
                                 }));
        return;
    }
    CalculoDobra1(FatorValor1->text(), DistaValor1->text());
}

void TAplicativo::CalculoDobra1(const QString& fator, const QString& distancia)
{
    const auto resultado = Calc::CalculoDobra1(Texto(fator), Texto(distancia));
    if (!resultado)
        return;
    Controles::EscreverResultado(TempoTotalReal1, Texto(resultado->tempo));
    // Placeholders and "Infinito" leave the hint with the last computed time.
    if (resultado->dica)
        TempoTotalReal1->setToolTip(Texto(*resultado->dica));
    Controles::EscreverResultado(VelocidadeMult1, Texto(resultado->velocidadeMultiplo));
    Controles::EscreverResultado(VelocidadeReal1, Texto(resultado->velocidadeReal));
}

// --- FTD: factor and time give the distance -----------------------------------

void TAplicativo::FatorValor2Change()
{
    if (FatorAceito(FatorValor2))
        CalculoDobra2(FatorValor2->text(), TempoTotalReal2a->text(), TempoTotalReal2d->text(),
                      TempoTotalReal2h->text(), TempoTotalReal2m->text());
}

void TAplicativo::CalculoDobra2(const QString& fator, const QString& anos, const QString& dias,
                                const QString& horas, const QString& minutos)
{
    const auto distancia =
        Calc::CalculoDobra2(Texto(fator), Texto(anos), Texto(dias), Texto(horas), Texto(minutos));
    if (distancia)
        Controles::EscreverResultado(DistaValor2, Texto(distancia->distancia));
}

// --- DTF: distance and time give the factor -----------------------------------

void TAplicativo::DistaValor3Change()
{
    CalculoDobra3(DistaValor3->text(), TempoTotalReal3a->text(), TempoTotalReal3d->text(),
                  TempoTotalReal3h->text(), TempoTotalReal3m->text());
}

void TAplicativo::CalculoDobra3(const QString& distancia, const QString& anos, const QString& dias,
                                const QString& horas, const QString& minutos)
{
    const auto resultado = Calc::CalculoDobra3(Texto(distancia), Texto(anos), Texto(dias),
                                               Texto(horas), Texto(minutos));
    if (!resultado)
        return;
    Controles::EscreverResultado(FatorValor3, Texto(resultado->fator));
    // Shown on every change that stays above the limit: each one recomputes.
    if (resultado->limite)
        Mensagens::MostrarDepois(FatorValor3, Mensagens::Silencioso([] {
                                     Mensagens::MostrarInformacao(
                                         Texto(Calc::kMensagemLimiteTeorico));
                                 }));
}

} // namespace Janelas
