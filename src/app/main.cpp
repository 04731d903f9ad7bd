// Start: one instance per user, the two windows, the event loop. Exit code 0
// on every path; a failure of the start or of the loop as a whole ends the
// program silently.
#include "datedialog/dialogo_data.h"
#include "mainwindow/aplicativo.h"
#include "ui/locale_setup.h"
#include "ui/single_instance.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kTitulo = QStringLiteral("Calculadora Zendralítica");

// Only X11 lets a window place itself and stay on top; under a Wayland
// session with XWayland at hand, ask for it unless the user chose a platform.
void PreferirX11()
{
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // A further start ends here, before touching the display: no window,
        // no icon, no message.
        Ui::InstanciaUnica instancia(kTitulo);
        if (!instancia.Adquirir())
            return 0;

        PreferirX11();
        QApplication aplicacao(argc, argv);
        QApplication::setApplicationName(kTitulo);
        // The program lives on in the notification area while its window is
        // hidden; closing the main window ends it.
        QApplication::setQuitOnLastWindowClosed(false);

        Ui::AplicarLocale(QLocale::system());
        // Qt's own texts (edit menus, calendar) in the program's language.
        QTranslator traducaoQt;
        if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&traducaoQt);

        TAplicativo principal;
        TDialogoData dialogo;
        // Centred until its first activation moves it to the corner.
        Util::CentralizarJanela(&principal);
        principal.show();
        QApplication::exec();
    } catch (...) {
    }
    return 0;
}
