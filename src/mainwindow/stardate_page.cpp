// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The page "Data Estelar": recalculation from the pickers, the civil and the
// fictional stardate, the clock and the automatic/manual mode. The mode lives
// only in the enabled states of the controls.
// TAplicativo: ConectarPaginaData, MontarRelogio, AcertarPeloRelogio, ValorDataTerrestre,
//     ValorHoraTerrestre, DefinirDataTerrestre, DefinirHoraTerrestre, DataHoraTerrestreChange,
//     CalculoDataEX, FigurasNaPagina, CalculoDataER, CalculoDataEF, BotaoAjustarClick,
//     BotaoEditarClick, ContadorTimer, RelatarFalhaDoRelogio, AoMostrarOuOcultar, OpcaoFormatoClick
#include "mainwindow/main_window.h"

#include "calc/calendar.h"
#include "calc/civil_stardate.h"
#include "calc/fictional_stardate.h"
#include "messages/error_report.h"
#include "messages/message_dialog.h"
#include "platform/date_values.h"
#include "platform/text_conversion.h"
#include "util/date_text.h"
#include "widgets/result_field.h"
#include "widgets/time_field.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace Janelas {

namespace {

using Plataforma::Texto;

} // namespace

void TAplicativo::ConectarPaginaData()
{
    // Only the user's edits arrive here: code sets the pickers with signals blocked.
    auto mudanca = Mensagens::Protegido([this] { DataHoraTerrestreChange(); });
    connect(DataTerrestre, &QDateEdit::dateChanged, this, [mudanca](QDate) { mudanca(); });
    connect(HoraTerrestre, &QTimeEdit::timeChanged, this, [mudanca](QTime) { mudanca(); });
    connect(BotaoAjustar, &QToolButton::clicked, this,
            Mensagens::Protegido([this](bool) { BotaoAjustarClick(); }));
    connect(BotaoEditar, &QToolButton::clicked, this,
            Mensagens::Protegido([this](bool) { BotaoEditarClick(); }));
    connect(BotaoCalcularDJ, &QToolButton::clicked, this,
            Mensagens::Protegido([this](bool) { BotaoCalcularDJClick(); }));
    connect(BotaoCalcularDE, &QToolButton::clicked, this,
            Mensagens::Protegido([this](bool) { BotaoCalcularDEClick(); }));
    // clicked: the user's tick by mouse, keyboard or screen reader (whose
    // toggle clicks the box), after the box has its new state; a tick set from
    // code sends none.
    connect(OpcaoFormato, &QCheckBox::clicked, this,
            Mensagens::Protegido([this](bool) { OpcaoFormatoClick(); }));
}

// The clock: one tick a second, which the automatic mode follows.
void TAplicativo::MontarRelogio()
{
    Contador = new QTimer(this);
    Contador->setObjectName(QStringLiteral("Contador"));
    Contador->setInterval(1000);
    connect(Contador, &QTimer::timeout, this, Mensagens::Protegido([this] { ContadorTimer(); }));
    Contador->start();
}

// The one rule by which the clock sets the disabled pickers (automatic mode):
// today, or today moved by the fictional era, and now. Refused, with nothing
// more set, when the date has no place on the page.
Calc::Resultado<void> TAplicativo::AcertarPeloRelogio(const QDateTime& agora)
{
    if (!DataTerrestre->isEnabled()) {
        const Calc::Resultado<double> hoje =
            Calc::DataDoRelogio(Plataforma::ValorDaData(agora.date()), OpcaoFormato->isChecked());
        if (!hoje)
            return Calc::Recusa{hoje.Motivo()};
        if (Calc::Resultado<void> data = DefinirDataTerrestre(*hoje); !data)
            return data;
    }
    if (!HoraTerrestre->isEnabled())
        return DefinirHoraTerrestre(Plataforma::ValorDaHora(agora.time()));
    return {};
}

double TAplicativo::ValorDataTerrestre() const
{
    return Plataforma::ValorDaData(DataTerrestre->date());
}

double TAplicativo::ValorHoraTerrestre() const
{
    return Plataforma::ValorDaHora(HoraTerrestre->time());
}

Calc::Resultado<void> TAplicativo::DefinirDataTerrestre(double data)
{
    const Calc::Resultado<double> dia = Calc::DiaDoCalendario(data);
    if (!dia)
        return Calc::Recusa{dia.Motivo()};
    // Setting the same value would still redraw the picker.
    const QDate nova = Plataforma::DataDoValor(*dia);
    if (DataTerrestre->date() == nova)
        return {};
    const QSignalBlocker bloqueio(DataTerrestre);
    DataTerrestre->setDate(nova);
    return {};
}

Calc::Resultado<void> TAplicativo::DefinirHoraTerrestre(double hora)
{
    const QTime instante = Plataforma::HoraDoValor(hora);
    if (!instante.isValid())
        return Calc::Recusa{"Hora inválida."};
    if (HoraTerrestre->time() == instante)
        return {};
    // Following the clock, the disabled picker rewrites its text alone: the
    // frame, the arrows and the page behind it stay as they are painted.
    const QSignalBlocker bloqueio(HoraTerrestre);
    HoraTerrestre->DefinirHora(instante);
    return {};
}

void TAplicativo::DataHoraTerrestreChange()
{
    // The texts written before a failure stay.
    if (!CalculoDataEX(ValorDataTerrestre(), ValorHoraTerrestre()))
        Mensagens::MostrarErro(Texto(Calc::kErroCalculoDataEstelar));
}

bool TAplicativo::CalculoDataEX(double data, double hora)
{
    return OpcaoFormato->isChecked() ? CalculoDataEF(data, hora) : CalculoDataER(data, hora);
}

TAplicativo::FigurasCivis TAplicativo::FigurasNaPagina(double data, double hora) const
{
    return {data,
            Util::MilesimosDoDia(hora),
            DataJuliana->text(),
            DataEstelar->text(),
            DataExtn->text(),
            DataJuliana->cursorPosition(),
            DataEstelar->cursorPosition()};
}

bool TAplicativo::CalculoDataER(double data, double hora)
{
    figurasCivis_.reset();
    const Calc::DataCivil civil = Calc::CalculoDataER(data, hora);
    if (!civil.diaJuliano) // the figures then carry the fallback 0
        Mensagens::MostrarErro(Texto(Calc::kErroCalculoDataEstelar));
    Controles::EscreverResultado(DataJuliana, Texto(civil.textoDiaJuliano));
    Controles::EscreverResultado(DataEstelar, Texto(civil.dataEstelar));
    if (!civil.dataPorExtenso)
        return false;
    const QString extenso = Texto(*civil.dataPorExtenso);
    if (DataExtn->text() != extenso)
        DataExtn->setText(extenso);
    BotaoCalcularDJ->setEnabled(!OpcaoFormato->isChecked());
    BotaoCalcularDE->setEnabled(true);
    if (civil.diaJuliano)
        figurasCivis_ = FigurasNaPagina(data, hora);
    return true;
}

bool TAplicativo::CalculoDataEF(double data, double hora)
{
    figurasCivis_.reset();
    const Calc::Resultado<Calc::DataFiccional> ficcional = Calc::CalculoDataEF(data, hora);
    if (!ficcional)
        return false;
    if (!DataJuliana->text().isEmpty())
        DataJuliana->clear();
    Controles::EscreverResultado(DataEstelar, Texto(ficcional->dataEstelar));
    if (ficcional->anoInferior)
        Mensagens::MostrarInformacao(Texto(Calc::kMensagemAnoInferior));
    return true;
}

void TAplicativo::BotaoAjustarClick()
{
    if (!oculta_)
        Contador->start();
    DataTerrestre->setEnabled(false);
    HoraTerrestre->setEnabled(false);
    BotaoAjustar->setEnabled(false);
    BotaoEditar->setEnabled(true);
}

void TAplicativo::BotaoEditarClick()
{
    Contador->stop();
    DataTerrestre->setEnabled(true);
    HoraTerrestre->setEnabled(true);
    BotaoAjustar->setEnabled(true);
    BotaoEditar->setEnabled(false);
}

void TAplicativo::ContadorTimer()
{
    // One reading of the clock, so that date and time cannot straddle midnight.
    const Calc::Resultado<void> acerto = AcertarPeloRelogio(Sistema.Relogio());
    if (!acerto) {
        RelatarFalhaDoRelogio(acerto);
        return;
    }
    falhaDoRelogioRelatada_ = false;
    if (DataTerrestre->isEnabled() || HoraTerrestre->isEnabled())
        return;
    // The civil figures move with the thousandth of the day (86.4 s) and the
    // long date at midnight: most ticks would write the same texts again.
    if (!OpcaoFormato->isChecked() && figurasCivis_ &&
        *figurasCivis_ == FigurasNaPagina(ValorDataTerrestre(), ValorHoraTerrestre()))
        return;
    DataHoraTerrestreChange();
}

// A clock the page cannot follow fails alike every second: the failure ends
// in the general error report once, and again only after a tick has gone
// through.
void TAplicativo::RelatarFalhaDoRelogio(const Calc::Resultado<void>& falha)
{
    if (!std::exchange(falhaDoRelogioRelatada_, true))
        Mensagens::Exigir(falha);
}

// A hidden window's clock rests: no wake-ups for a page nobody sees. Shown
// again in automatic mode, the page catches up at once, as the tick it missed
// would have done, and the clock runs on from there.
void TAplicativo::AoMostrarOuOcultar(bool mostrada)
{
    const bool estavaOculta = oculta_;
    oculta_ = !mostrada;
    if (!mostrada) {
        Contador->stop();
        return;
    }
    if (!estavaOculta || DataTerrestre->isEnabled())
        return;
    Contador->start();
    ContadorTimer();
}

void TAplicativo::OpcaoFormatoClick()
{
    const bool ficcional = OpcaoFormato->isChecked();
    DataJulianaTitulo->setEnabled(!ficcional);
    DataJuliana->setEnabled(!ficcional);
    BotaoCalcularDJ->setEnabled(!ficcional);
    if (ficcional)
        DataJuliana->clear();
    // Manual mode: the picked date moves with the era. A date that has no
    // counterpart (29 February, a year past 9999) ends the click in the
    // general error report.
    if (DataTerrestre->isEnabled())
        Mensagens::Exigir(
            DefinirDataTerrestre(Calc::DeslocarEra(ficcional ? '+' : '-', ValorDataTerrestre())));
    if (DataTerrestre->isEnabled() && HoraTerrestre->isEnabled())
        DataHoraTerrestreChange();
}

} // namespace Janelas
