// The About message, from the menu item "Sobre" and from F1.
#include "app/about_text.h"
#include "mainwindow/aplicativo.h"
#include "ui/message_dialog.h"

void TAplicativo::BotaoSobreClick()
{
    Util::Mensagem(TextoSobre(), Util::TipoMensagem::Informacao, Util::BotaoOk, 0);
}
