// Placeholder until the message dialog lands.
#include "ui/message_dialog.h"
#include <QMessageBox>

namespace Util {
std::uint16_t Mensagem(const QString& texto, TipoMensagem, ConjuntoBotoes, std::int32_t)
{
    QMessageBox caixa;
    caixa.setText(texto);
    caixa.exec();
    return ResultadoOk;
}
} // namespace Util
