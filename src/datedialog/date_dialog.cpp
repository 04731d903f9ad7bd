// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "datedialog/date_dialog.h"

#include "calc/date_entry.h"
#include "desktop/window_placement.h"
#include "messages/error_report.h"
#include "messages/message_dialog.h"
#include "platform/text_conversion.h"
#include "widgets/accessibility.h"
#include "widgets/bevel_panel.h"
#include "widgets/fonts.h"
#include "widgets/key_filter.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <optional>

namespace Janelas {

using Plataforma::Texto;

// Runs a small modal dialog that edits one number as text, passed in and out through TextoData. An
// opening by the program goes from showEvent to FormActivate, which loads the text, tells its kind
// from it and sets the title and the extra key to match. Keys for the edit then go through
// EditDataKeyPress, and OK checks the whole text against that same kind before it accepts. Typing
// changes neither Tipo nor TeclaExtra; they hold until the next opening.
TDialogoData* DialogoData = nullptr;

namespace {

const QString TituloDiaJuliano = QStringLiteral("Dia Juliano");
const QString TituloDataEstelar = QStringLiteral("Data Estelar");

QFrame* Painel(QWidget* pai, QFrame::Shadow sombra)
{
    auto* painel = new QFrame(pai);
    painel->setFrameStyle(QFrame::Panel | sombra);
    painel->setLineWidth(1);
    return painel;
}

// Returns a reference, which stays valid because both titles are constants of the file and not
// temporaries. Any kind other than a stardate gets the Julian day title.
const QString& TituloDoTipo(Calc::TipoDeEntrada tipo)
{
    return tipo == Calc::TipoDeEntrada::DataEstelar ? TituloDataEstelar : TituloDiaJuliano;
}

} // namespace

// Builds the fixed layout once; what varies between openings is left to FormActivate. Each widget
// has a parent, so Qt destroys them all with the dialog. Positions are relative to that parent:
// the buttons' coordinates count from BotoesFundo, not from the dialog.
TDialogoData::TDialogoData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogoData"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowStaysOnTopHint); // above the stay-on-top main window
    setModal(true);
    setFixedSize(215, 88);
    setFont(Controles::FontePadrao());

    // Created in tab order: the buttons first, then the edit.
    Ferramentas = Painel(this, QFrame::Raised);
    Ferramentas->setObjectName(QStringLiteral("Ferramentas"));
    Ferramentas->setGeometry(0, 52, 215, 36);

    BotoesFundo = Painel(Ferramentas, QFrame::Sunken);
    BotoesFundo->setObjectName(QStringLiteral("BotoesFundo"));
    BotoesFundo->setGeometry(49, 1, 165, 34);

    BotaoOk = new QPushButton(QStringLiteral("OK"), BotoesFundo);
    BotaoOk->setObjectName(QStringLiteral("BotaoOk"));
    BotaoOk->setGeometry(5, 5, 75, 25);
    // As the default button, OK is what Enter presses from the edit.
    BotaoOk->setDefault(true);

    BotaoCancelar = new QPushButton(QStringLiteral("Cancelar"), BotoesFundo);
    BotaoCancelar->setObjectName(QStringLiteral("BotaoCancelar"));
    BotaoCancelar->setGeometry(85, 5, 75, 25);

    using Chanfro = Controles::PainelChanfrado::Chanfro;
    DialogoFundo = new Controles::PainelChanfrado(Chanfro::Elevado, Chanfro::Rebaixado, 4, this);
    DialogoFundo->setObjectName(QStringLiteral("DialogoFundo"));
    DialogoFundo->setGeometry(0, 0, 215, 52);

    EditDataTitulo = new QLabel(QStringLiteral("Especifique a nova data:"), DialogoFundo);
    EditDataTitulo->setObjectName(QStringLiteral("EditDataTitulo"));
    // The label keeps its right edge beside the edit and grows leftwards where
    // the font writes the text wider than its 118 pixels.
    EditDataTitulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The extra pixel leaves room beyond the measured advance. For an advance of 130, largura is
    // 131 and the left edge 15 + 118 - 131 = 2, so the right edge stays at 133, just short of the
    // edit at 136. A short text keeps the width of 118 and starts at 15.
    const int largura =
        std::max(118, EditDataTitulo->fontMetrics().horizontalAdvance(EditDataTitulo->text()) + 1);
    EditDataTitulo->setGeometry(15 + 118 - largura, 18, largura, 13);

    EditData = new QLineEdit(DialogoFundo);
    EditData->setObjectName(QStringLiteral("EditData"));
    EditData->setGeometry(136, 15, 65, 21);
    Controles::Rotular(EditDataTitulo, EditData);
    // The callback holds `this`, so the filter is made a child of the dialog and does not outlive
    // it.
    auto* filtro =
        new Controles::FiltroDeTeclas([this](QChar& tecla) { return EditDataKeyPress(tecla); },
                                      Controles::FiltroDeTeclas::TeclasDeDialogo::Livres, this);
    filtro->Vigiar(EditData);

    // Tab goes from OK to Cancel to the edit, though each opening puts the focus on the edit.
    setTabOrder(BotaoOk, BotaoCancelar);
    setTabOrder(BotaoCancelar, EditData);
    Controles::HerdarFontesSobFolhaDeEstilo(this);

    connect(BotaoOk, &QPushButton::clicked, this,
            Mensagens::Protegido([this](bool) { BotaoOkClick(); }));
    connect(BotaoCancelar, &QPushButton::clicked, this,
            Mensagens::Protegido([this](bool) { BotaoCancelarClick(); }));
}

void TDialogoData::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Each opening, not the window manager's re-showing after a restore.
    if (!evento->spontaneous())
        FormActivate();
}

// Reads TextoData, so the caller must set it before the dialog is shown. Whatever the edit held
// from the last opening is replaced.
void TDialogoData::FormActivate()
{
    Desktop::CentralizarJanela(this);
    EditData->setText(TextoData);
    // The entry takes the keys at once, and what is typed replaces the old value.
    EditData->selectAll();
    EditData->setFocus(Qt::OtherFocusReason);
    // Tipo is set first because the title and the extra key are both taken from it. It is told
    // from the text handed in, so typing a decimal separator later does not turn a Julian day into
    // a stardate.
    Tipo = Calc::TipoDoTexto(Texto(TextoData));
    setWindowTitle(TituloDoTipo(*Tipo));
    TeclaExtra = Texto(Calc::TeclaExtraDoTipo(*Tipo));
}

// Judges one key at a time, so it cannot tell whether the whole text is a valid number;
// BotaoOkClick does that. A refused key is also cleared to a null character for the caller.
bool TDialogoData::EditDataKeyPress(QChar& tecla)
{
    const bool aceita = Calc::TeclaDeDataAceita(Texto(QString(tecla)), Texto(TeclaExtra));
    if (!aceita)
        tecla = QChar();
    return aceita;
}

void TDialogoData::BotaoOkClick()
{
    // Tipo is empty until the first FormActivate, so it is dereferenced only when it holds a kind.
    const Calc::Resultado<void> entrada =
        Tipo ? Calc::ValidarEntrada(*Tipo, Texto(EditData->text())) : Calc::Resultado<void>();
    if (!entrada) {
        // After a refusal the dialog stays open with the typed text still in the edit, and the
        // focus returns there for correction.
        Mensagens::MostrarErro(Texto(entrada.Motivo()));
        EditData->setFocus();
    }
    // Also a rejected entry: Cancel after it hands that text back.
    TextoData = EditData->text();
    // TextoData is already set when accept closes the dialog, so the caller finds the new text
    // once exec returns.
    if (entrada)
        accept();
}

// Leaves TextoData alone: it is still the text handed in, unless an earlier OK was refused in this
// opening.
void TDialogoData::BotaoCancelarClick()
{
    reject();
}

} // namespace Janelas
