// The page "Data Estelar": recalculation from the pickers, the civil and the
// fictional stardate, the clock and the automatic/manual mode. The mode lives
// only in the enabled states of the controls.
#include "mainwindow/aplicativo.h"

#include "calc/civil_stardate.h"
#include "calc/fictional_stardate.h"
#include "ui/date_values.h"
#include "ui/error_report.h"
#include "ui/message_dialog.h"
#include "util/date_text.h"
#include "util/failure.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

void ErroDeCalculo()
{
    Util::Mensagem(QStringLiteral("Erro ao tentar calcular a data estelar."),
                   Util::TipoMensagem::Erro, Util::BotaoOk, 0);
}

} // namespace

void TAplicativo::ConectarPaginaData()
{
    // Only the user's edits arrive here: code sets the pickers with signals blocked.
    auto mudanca = Ui::Protegido([this] { DataHoraTerrestreChange(); });
    connect(DataTerrestre, &QDateEdit::dateChanged, this, [mudanca](QDate) { mudanca(); });
    connect(HoraTerrestre, &QTimeEdit::timeChanged, this, [mudanca](QTime) { mudanca(); });
    connect(BotaoAjustar, &QToolButton::clicked, this,
            Ui::Protegido([this](bool) { BotaoAjustarClick(); }));
    connect(BotaoEditar, &QToolButton::clicked, this,
            Ui::Protegido([this](bool) { BotaoEditarClick(); }));
    connect(BotaoCalcularDJ, &QToolButton::clicked, this,
            Ui::Protegido([this](bool) { BotaoCalcularDJClick(); }));
    connect(BotaoCalcularDE, &QToolButton::clicked, this,
            Ui::Protegido([this](bool) { BotaoCalcularDEClick(); }));
    // clicked: the user's tick by mouse or keyboard, after the box has its new state.
    connect(OpcaoFormato, &QCheckBox::clicked, this,
            Ui::Protegido([this](bool) { OpcaoFormatoClick(); }));
}

double TAplicativo::ValorDataTerrestre() const { return Ui::ValorDaData(DataTerrestre->date()); }

double TAplicativo::ValorHoraTerrestre() const { return Ui::ValorDaHora(HoraTerrestre->time()); }

void TAplicativo::DefinirDataTerrestre(double data)
{
    const QDate dia = Ui::DataDoValor(data);
    if (!dia.isValid() || dia < DataTerrestre->minimumDate() || dia > DataTerrestre->maximumDate())
        throw Util::Falha("Data fora do intervalo do calendário (14/09/1752 a 31/12/9999).");
    const QSignalBlocker bloqueio(DataTerrestre);
    DataTerrestre->setDate(dia);
}

void TAplicativo::DefinirHoraTerrestre(double hora)
{
    const QTime instante = Ui::HoraDoValor(hora);
    if (!instante.isValid())
        throw Util::Falha("Hora inválida.");
    const QSignalBlocker bloqueio(HoraTerrestre);
    HoraTerrestre->setTime(instante);
}

void TAplicativo::DataHoraTerrestreChange()
{
    try {
        const double data = ValorDataTerrestre();
        const double hora = ValorHoraTerrestre();
        CalculoDataEX(data, hora);
    } catch (...) {
        // The texts written before the failure stay.
        ErroDeCalculo();
    }
}

void TAplicativo::CalculoDataEX(double data, double hora)
{
    if (OpcaoFormato->isChecked())
        CalculoDataEF(data, hora);
    else
        CalculoDataER(data, hora);
}

void TAplicativo::CalculoDataER(double data, double hora)
{
    const Calc::DataCivil civil = Calc::CalculoDataER(data, hora);
    if (civil.falhaDiaJuliano)
        ErroDeCalculo();
    DataJuliana->setText(Texto(civil.diaJuliano));
    DataEstelar->setText(Texto(civil.dataEstelar));
    if (!civil.dataPorExtenso)
        throw Util::Falha("Não foi possível escrever a data por extenso.");
    DataExtn->setText(Texto(*civil.dataPorExtenso));
    BotaoCalcularDJ->setEnabled(!OpcaoFormato->isChecked());
    BotaoCalcularDE->setEnabled(true);
}

void TAplicativo::CalculoDataEF(double data, double hora)
{
    const Calc::DataFiccional ficcional = Calc::CalculoDataEF(data, hora);
    DataJuliana->clear();
    DataEstelar->setText(Texto(ficcional.dataEstelar));
    if (ficcional.anoInferior)
        Util::Mensagem(QStringLiteral("Ano inferior ao de referência (2324)!"),
                       Util::TipoMensagem::Informacao, Util::BotaoOk, 0);
}

void TAplicativo::BotaoAjustarClick()
{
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
    const QDateTime agora = Relogio();
    if (!DataTerrestre->isEnabled()) {
        double hoje = Ui::ValorDaData(agora.date());
        if (OpcaoFormato->isChecked()) {
            QDate dia = agora.date();
            // 29 February has no day 350 years away (350 is no multiple of 4):
            // the clock then shows 28 February, as the ticks of that day should
            // not raise a report every second.
            if (dia.month() == 2 && dia.day() == 29)
                dia = dia.addDays(-1);
            hoje = Util::DeslocarEra('+', Ui::ValorDaData(dia));
        }
        DefinirDataTerrestre(hoje);
    }
    if (!HoraTerrestre->isEnabled())
        DefinirHoraTerrestre(Ui::ValorDaHora(agora.time()));
    if (!DataTerrestre->isEnabled() && !HoraTerrestre->isEnabled())
        DataHoraTerrestreChange();
}

void TAplicativo::OpcaoFormatoClick()
{
    const bool ficcional = OpcaoFormato->isChecked();
    DataJulianaTitulo->setEnabled(!ficcional);
    DataJuliana->setEnabled(!ficcional);
    BotaoCalcularDJ->setEnabled(!ficcional);
    if (ficcional)
        DataJuliana->clear();
    // Manual mode: the picked date moves with the era. A failure here (29
    // February) is left to the general error report.
    if (DataTerrestre->isEnabled())
        DefinirDataTerrestre(Util::DeslocarEra(ficcional ? '+' : '-', ValorDataTerrestre()));
    if (DataTerrestre->isEnabled() && HoraTerrestre->isEnabled())
        DataHoraTerrestreChange();
}
