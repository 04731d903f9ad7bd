// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// TDialogoData: the small modal dialog in which a new Julian day number or
// stardate is typed. The caller puts the current text into TextoData, runs
// exec(), and on QDialog::Accepted reads the entered text from TextoData.
// From the text it is given the dialog tells which kind it edits: with the
// locale's decimal separator a stardate ("Data Estelar"), else a Julian day
// ("Dia Juliano").

#include "calc/date_entry.h"

#include <QDialog>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Controles {
class PainelChanfrado;
}

namespace Janelas {

class TDialogoData : public QDialog {
    Q_OBJECT
  public:
    explicit TDialogoData(QWidget* parent = nullptr);

    QFrame* Ferramentas = nullptr;
    QFrame* BotoesFundo = nullptr;
    QPushButton* BotaoOk = nullptr;
    QPushButton* BotaoCancelar = nullptr;
    Controles::PainelChanfrado* DialogoFundo = nullptr;
    QLabel* EditDataTitulo = nullptr;
    QLineEdit* EditData = nullptr;

    QString TeclaExtra; // one character, chosen at each opening
    QString TextoData;  // the text passed in and out
    // The kind being edited, told from TextoData at each opening (none before
    // the first); the caption is written from it.
    std::optional<Calc::TipoDeEntrada> Tipo;

    void FormActivate();
    bool EditDataKeyPress(QChar& tecla); // false: discard the key
    void BotaoOkClick();
    void BotaoCancelarClick();

  protected:
    void showEvent(QShowEvent* evento) override;
};

// The program-wide reference to the main window's date entry dialog.
extern TDialogoData* DialogoData;

} // namespace Janelas
