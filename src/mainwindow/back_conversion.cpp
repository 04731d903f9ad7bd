// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Setting the civil date from an entered Julian day or stardate: the pickers
// move to the entered figure and the page is recalculated from them.
#include "mainwindow/main_window.h"

#include "calc/back_conversion.h"
#include "calc/fictional_stardate.h"
#include "datedialog/date_dialog.h"
#include "platform/error_report.h"
#include "platform/message_dialog.h"
#include "platform/text_conversion.h"

#include <QCheckBox>
#include <QLineEdit>

namespace Janelas {

using Plataforma::Texto;

// Hands the field's text to the date entry dialog. When it closes with OK the
// page enters manual mode, so that the clock leaves the result alone, and the
// entered text is in the dialog's TextoData. Nothing happens for an empty
// field or a cancelled dialog.
bool TAplicativo::EditarNoDialogo(const QLineEdit* campo)
{
    if (campo->text().isEmpty())
        return false;
    TDialogoData* dialogo = Dialogo();
    dialogo->TextoData = campo->text();
    if (dialogo->exec() != QDialog::Accepted)
        return false;
    BotaoEditarClick();
    return true;
}

void TAplicativo::BotaoCalcularDJClick()
{
    if (!EditarNoDialogo(DataJuliana))
        return;

    // The clock may have moved the page while the dialog was open: the shift
    // is taken against what the field shows now, in manual mode.
    const Calc::Resultado<double> data = Calc::DataDoDiaJulianoDigitado(
        ValorDataTerrestre(), Texto(DataJuliana->text()), Texto(dialogoData_->TextoData));
    if (!data || !DefinirDataTerrestre(*data)) {
        Plataforma::MostrarErro(Texto(Calc::kErroAjusteDataTerrestre));
        return;
    }
    DataHoraTerrestreChange();
}

void TAplicativo::BotaoCalcularDEClick()
{
    if (!EditarNoDialogo(DataEstelar))
        return;

    if (OpcaoFormato->isChecked())
        CalculoDataTF(dialogoData_->TextoData);
    else
        CalculoDataTR(DataEstelar->text(), dialogoData_->TextoData);
}

void TAplicativo::CalculoDataTR(const QString& textoAntigo, const QString& textoNovo)
{
    // An unreadable new text ends the handling here, before anything moves,
    // in the general error report.
    const Calc::DataHoraCivil nova = Plataforma::Exigir(
        Calc::DataHoraDaEstelarCivil(ValorDataTerrestre(), Texto(textoAntigo), Texto(textoNovo)));
    if (!nova.data || !DefinirDataTerrestre(*nova.data) || !DefinirHoraTerrestre(nova.hora)) {
        Plataforma::MostrarErro(Texto(Calc::kErroAjusteDataTerrestre));
        return;
    }
    DataHoraTerrestreChange();
}

void TAplicativo::CalculoDataTF(const QString& texto)
{
    // A date or time that cannot be set ends the handling where it is refused
    // (the date may already be set), in the general error report.
    const Calc::DataHoraFiccional alvo = Calc::CalculoDataTF(Texto(texto));
    Plataforma::Exigir(DefinirDataTerrestre(Plataforma::Exigir(alvo.data)));
    Plataforma::Exigir(DefinirHoraTerrestre(Plataforma::Exigir(alvo.hora)));
    DataHoraTerrestreChange();
}

} // namespace Janelas
