// Setting the civil date from an entered Julian day or stardate. The figures
// are not inverted: the pickers move by the difference of the whole numbers
// and the page is recalculated from them.
#include "mainwindow/aplicativo.h"

#include "calc/back_conversion.h"
#include "calc/fictional_stardate.h"
#include "datedialog/dialogo_data.h"
#include "ui/message_dialog.h"
#include "util/date_text.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

const QString ErroAjuste = QStringLiteral("Erro ao tentar ajustar a data terrestre.");

// Hands `texto` to the date entry dialog; true when it closed with OK.
bool EditarNoDialogo(const QString& texto)
{
    if (DialogoData == nullptr)
        return false;
    DialogoData->TextoData = texto;
    return DialogoData->exec() == QDialog::Accepted;
}

} // namespace

void TAplicativo::BotaoCalcularDJClick()
{
    if (DataJuliana->text().isEmpty())
        return;
    if (!EditarNoDialogo(DataJuliana->text()))
        return;
    BotaoEditarClick();

    // The clock may have moved the page while the dialog was open: the shift
    // is taken against what the field shows now, in manual mode.
    const std::int64_t dias = Calc::DeslocamentoDiaJuliano(
        DataJuliana->text().toStdString(), DialogoData->TextoData.toStdString());
    try {
        DefinirDataTerrestre(ValorDataTerrestre() + static_cast<double>(dias));
        DataHoraTerrestreChange();
    } catch (...) {
        Util::Mensagem(ErroAjuste, Util::TipoMensagem::Erro, Util::BotaoOk, 0);
    }
}

void TAplicativo::BotaoCalcularDEClick()
{
    if (DataEstelar->text().isEmpty())
        return;
    if (!EditarNoDialogo(DataEstelar->text()))
        return;
    BotaoEditarClick();

    if (OpcaoFormato->isChecked())
        CalculoDataTF(DialogoData->TextoData);
    else
        CalculoDataTR(DataEstelar->text(), DialogoData->TextoData);
}

void TAplicativo::CalculoDataTR(const QString& textoAntigo, const QString& textoNovo)
{
    // An unreadable new text fails here, before anything moves, and goes to
    // the general error report.
    const Calc::AjusteDataEstelar ajuste =
        Calc::CalculoDataTR(textoAntigo.toStdString(), textoNovo.toStdString());
    try {
        DefinirDataTerrestre(ValorDataTerrestre() + static_cast<double>(ajuste.dias));
        DefinirHoraTerrestre(ajuste.hora);
        DataHoraTerrestreChange();
    } catch (...) {
        Util::Mensagem(ErroAjuste, Util::TipoMensagem::Erro, Util::BotaoOk, 0);
    }
}

void TAplicativo::CalculoDataTF(const QString& texto)
{
    // Not guarded: a date or time the readers refuse ends the handling here
    // (the date may already be set) and reaches the general error report.
    const Calc::DataHoraFiccional alvo = Calc::CalculoDataTF(texto.toStdString());
    DefinirDataTerrestre(Util::LerData(alvo.data));
    DefinirHoraTerrestre(Util::LerHora(alvo.hora));
    DataHoraTerrestreChange();
}
