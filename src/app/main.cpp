// Start: one instance per user, the main window (which creates its date entry
// dialog), the event loop. Exit code 0 on every path; a failure of the start
// or of the loop as a whole ends the program silently.
#include "mainwindow/main_window.h"
#include "platform/locale_setup.h"
#include "platform/program.h"
#include "platform/single_instance.h"
#include "platform/window_placement.h"

#include <QApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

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
        Plataforma::InstanciaUnica instancia(QString::fromUtf8(Plataforma::kTituloDoPrograma));
        if (!instancia.Adquirir())
            return 0;

        PreferirX11();
        QApplication aplicacao(argc, argv);

        Plataforma::AplicarConvencoes(QLocale::system(), QDate::currentDate().year());
        // Qt's own texts (edit menus, calendar) in the program's language.
        QTranslator traducaoQt;
        if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&traducaoQt);

        Janelas::TAplicativo principal;
        // Centred until its first activation moves it to the corner.
        Plataforma::CentralizarJanela(&principal);
        principal.show();
        QApplication::exec();
    } catch (...) {
    }
    return 0;
}
