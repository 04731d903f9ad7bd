// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The page "Data Estelar": long date line, pickers, Julian day and stardate.
// TAplicativo: MontarPaginaData
#include "mainwindow/main_window.h"

#include "calc/calendar.h"
#include "mainwindow/layout_controls.h"
#include "platform/date_values.h"
#include "platform/text_conversion.h"
#include "util/format_settings.h"
#include "widgets/accessibility.h"
#include "widgets/section_click.h"
#include "widgets/time_field.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace Janelas {

namespace {

// A separator as a literal of a Qt date/time format.
QString Literal(const std::string& separador)
{
    // Quoting keeps letters in a separator from being read as format codes, as an "h" would be.
    // "/" becomes '/', and an apostrophe is doubled, as Qt requires inside quotes, so it becomes
    // ''''.
    QString texto = Plataforma::Texto(separador);
    texto.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

} // namespace

// Adds the page to Paginas, which must already exist, then fills it from the top: the framed date
// line, the sunken panel with four rows of controls, and the check box below. The rows start at y
// = 10, 40, 70 and 100, each with a title, a field and a quick button. Only starting values are
// set here; nothing is calculated.
void TAplicativo::MontarPaginaData()
{
    using C = PainelChanfrado::Chanfro;
    const Util::Formatos& formatos = Util::Configuracao();

    // Created without a parent because addTab below hands it to the tab widget, which owns it from
    // then on.
    PaginaData = new QWidget;
    PaginaData->setObjectName(QStringLiteral("PaginaData"));
    PaginaData->setAccessibleName(QStringLiteral("Data Estelar"));
    Paginas->addTab(PaginaData, QStringLiteral("Data Estelar"));
    FundoData = Layout::PainelDeFundo(PaginaData, "FundoData");

    DataExtn = new QLabel(FundoData);
    DataExtn->setObjectName(QStringLiteral("DataExtn"));
    DataExtn->setAlignment(Qt::AlignCenter);
    DataExtn->setFrameStyle(QFrame::Box | QFrame::Plain);
    DataExtn->setLineWidth(1);
    DataExtn->setGeometry(15, 15, 205, 16);

    // Reaches from y = 40 to 171, which leaves the check box at 175 just clear of it.
    FundoDataControles = Layout::Painel(FundoData, "FundoDataControles", C::Rebaixado, C::Elevado,
                                        0, {15, 40, 205, 131});

    OpcaoFormato =
        new Controles::CaixaDeMarcar(QStringLiteral("Calcular data ficcional"), FundoData);
    OpcaoFormato->setObjectName(QStringLiteral("OpcaoFormato"));
    OpcaoFormato->setToolTip(QStringLiteral("Datas válidas para as séries TNG, DS9 e VOY"));
    // The font and the indicator may need a little more than the 125 pixels.
    OpcaoFormato->setGeometry(20, 175, std::max(125, OpcaoFormato->sizeHint().width()), 17);

    // The rows are children of this inner panel, so their coordinates count from its corner and
    // not from the page's.
    QWidget* const caixa = FundoDataControles;
    // The month and weekday names of the calendar are those of the program's language.
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    // A fixed starting moment that gives both pickers a valid value; the date field takes its day
    // and the time field its midnight.
    const QDateTime inicio(QDate(2000, 1, 1), QTime(0, 0, 0));

    DataConvencionalTitulo = Layout::RotuloDeCampo(caixa, "DataConvencionalTitulo",
                                                   QStringLiteral("Data:"), {57, 14, 26, 13});
    DataTerrestre = new Controles::CampoDeData(caixa);
    DataTerrestre->setObjectName(QStringLiteral("DataTerrestre"));
    DataTerrestre->setLocale(portugues);
    // The order day, month, year is fixed and only the separator comes from the settings: with "/"
    // the format is dd'/'MM'/'yyyy. Capital MM is the month; the time field below uses mm for
    // minutes.
    DataTerrestre->setDisplayFormat(QStringLiteral("dd") + Literal(formatos.separadorData) +
                                    QStringLiteral("MM") + Literal(formatos.separadorData) +
                                    QStringLiteral("yyyy"));
    // The limits are the first and last dates the calendar code declares. They are set before
    // setDate, so the starting date is already held to them.
    DataTerrestre->setDateRange(Plataforma::DataDoValor(Calc::kPrimeiraData),
                                Plataforma::DataDoValor(Calc::kUltimaData));
    DataTerrestre->setCalendarPopup(true);
    DataTerrestre->setDate(inicio.date());
    // Both pickers start disabled, and so do three of the four quick buttons. BotaoEditar is the
    // only one that can be clicked at first, so enabling it as well as the others is what lets the
    // user begin.
    DataTerrestre->setEnabled(false);
    DataTerrestre->setGeometry(84, 10, 90, 21);
    Controles::SelecionarSecaoAoClicar(DataTerrestre);
    Controles::Rotular(DataConvencionalTitulo, DataTerrestre);
    BotaoAjustar = Layout::BotaoRapido(caixa, "BotaoAjustar", QStringLiteral("relogio"),
                                       QStringLiteral("Ajustar data e hora automaticamente"),
                                       {175, 10, 23, 21}, false);

    HoraConvencionalTitulo = Layout::RotuloDeCampo(caixa, "HoraConvencionalTitulo",
                                                   QStringLiteral("Hora:"), {57, 44, 26, 13});
    HoraTerrestre = new Controles::CampoDeHora(caixa);
    HoraTerrestre->setObjectName(QStringLiteral("HoraTerrestre"));
    HoraTerrestre->setLocale(portugues);
    // HH counts hours from 00 to 23, so no AM/PM part is needed.
    HoraTerrestre->setDisplayFormat(QStringLiteral("HH") + Literal(formatos.separadorHora) +
                                    QStringLiteral("mm") + Literal(formatos.separadorHora) +
                                    QStringLiteral("ss"));
    HoraTerrestre->setTime(inicio.time());
    HoraTerrestre->setEnabled(false);
    HoraTerrestre->setGeometry(84, 40, 90, 21);
    // The text field fills its own background (the colour the picker paints
    // under it), so that a new time repaints only the text, not what lies
    // behind it.
    HoraTerrestre->findChild<QLineEdit*>()->setAutoFillBackground(true);
    Controles::SelecionarSecaoAoClicar(HoraTerrestre);
    Controles::Rotular(HoraConvencionalTitulo, HoraTerrestre);
    BotaoEditar = Layout::BotaoRapido(caixa, "BotaoEditar", QStringLiteral("editar"),
                                      QStringLiteral("Ajustar data e hora manualmente"),
                                      {175, 40, 23, 21}, true);

    DataJulianaTitulo = Layout::RotuloDeCampo(caixa, "DataJulianaTitulo",
                                              QStringLiteral("Dia Juliano:"), {28, 74, 55, 13});
    // The font is passed explicitly because Resultado would otherwise use the narrow one. The hint
    // is empty, so the field's description comes from its title, through Rotular below.
    DataJuliana =
        Layout::Resultado(caixa, "DataJuliana", QString(), {84, 70, 90, 21}, Layout::FontePadrao());
    Controles::Rotular(DataJulianaTitulo, DataJuliana);
    BotaoCalcularDJ =
        Layout::BotaoRapido(caixa, "BotaoCalcularDJ", QStringLiteral("calculadora"),
                            QStringLiteral("Calcular data convencional a partir do dia juliano"),
                            {175, 70, 23, 21}, false);

    // Bold text is wider, so the label may need more than its 75 pixels; it then grows to the left
    // and still ends at 8 + 75 = 83, like the titles of the other rows.
    DataEstelarTitulo = Layout::RotuloDeCampo(
        caixa, "DataEstelarTitulo", QStringLiteral("Data Estelar:"), {8, 104, 75, 13}, true);
    // Bold is set on a local copy, which leaves the standard font as it is for the other controls.
    QFont negrito = Layout::FontePadrao();
    negrito.setBold(true);
    DataEstelar = Layout::Resultado(caixa, "DataEstelar", QString(), {84, 100, 90, 21}, negrito);
    Controles::Rotular(DataEstelarTitulo, DataEstelar);
    BotaoCalcularDE =
        Layout::BotaoRapido(caixa, "BotaoCalcularDE", QStringLiteral("calculadora"),
                            QStringLiteral("Calcular data convencional a partir da data estelar"),
                            {175, 100, 23, 21}, false);
}

} // namespace Janelas
