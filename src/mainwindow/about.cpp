// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The About message, from the menu item "Sobre" and from F1.
// TAplicativo: BotaoSobreClick
#include "mainwindow/about.h"

#include "desktop/program.h"
#include "mainwindow/main_window.h"
#include "messages/message_dialog.h"
#include "version.h"

#include <QStringList>

namespace Janelas {

// Composes the About text from the title, version, author and contact constants and fixed
// Portuguese paragraphs, then passes it to the information message when the handler runs. The
// lines sit in a function-local static list, filled on the first call and kept until the program
// ends, so later calls only join it again. The constants are narrow strings read as UTF-8, which
// keeps the accent in the title; the literals need no decoding at run time.
QString TextoSobre()
{
    // One entry per line; the list keeps the line count visible.
    static const QStringList linhas = {
        QString::fromUtf8(Desktop::kTituloDoPrograma) + QStringLiteral(" versão ") +
            QString::fromUtf8(kVersaoDoPrograma),
        QString(),
        QStringLiteral("Autor: ") + QString::fromUtf8(kAutorDoPrograma),
        QStringLiteral("Contato: ") + QString::fromUtf8(kContatoDoPrograma),
        QStringLiteral("Licença GPL 3 ou posterior, sem garantia."),
        QString(),
        QStringLiteral("* Data Estelar:"),
        QString(),
        QStringLiteral(
            "A data estelar não ficcional baseia-se em um artigo publicado sobre calendários "
            "para viagens espaciais. O programa conta o tempo com a mesma contagem de dias que "
            "os astrônomos utilizam no mundo inteiro, o \"Dia Juliano\", estabelecida no "
            "século XVI. O uso dos 5 dígitos finais do \"Dia Juliano\" permite especificar sem "
            "dubiedade mais de 273 anos, evitando utilizar uma sequência numérica extensa para "
            "especificar precisamente a data."),
        QString(),
        QStringLiteral(
            "A \"Data Estelar ficcional\" calculada pelo programa é a mesma apresentada nas "
            "séries TNG, DS9 e VOY. Essas datas são válidas, apenas, a partir do ano de "
            "referência (2324), abaixo do qual a data estelar calculada possui valores "
            "negativos."),
        QString(),
        QStringLiteral("* Dobra Espacial:"),
        QString(),
        QStringLiteral(
            "A função divulgada para o cálculo da velocidade na escala de dobra satisfaz a "
            "condição, estabelecida pelas séries modernas, de que o fator de dobra 10 "
            "corresponde a velocidade infinita. A função divulgada é a seguinte:"),
        QString(),
        QStringLiteral("-> v = f^(10/3) + (10-f)^(-11/3)"),
        QString(),
        QStringLiteral("onde: v = velocidade de dobra, f = fator de dobra."),
    };
    // The separator goes only between entries, so 19 entries give 18 carriage returns. An empty
    // entry becomes a blank line: title, empty, author joins as title, two returns, author. The
    // result is a new string, so a caller that changes it leaves the list intact.
    return linhas.join(QLatin1Char('\r'));
}

// Reads no field and changes no state of the window, so it can run in either clock mode.
void TAplicativo::BotaoSobreClick()
{
    Mensagens::MostrarInformacao(TextoSobre());
}

} // namespace Janelas
