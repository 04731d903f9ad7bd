// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/key_filter.h"

#include "messages/error_report.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace Controles {
namespace {

// The characters a key types, as the filter sees them.
QString CaracteresDaTecla(const QKeyEvent* evento, FiltroDeTeclas::TeclasDeDialogo teclasDeDialogo)
{
    const int tecla = evento->key();
    switch (tecla) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {}; // focus navigation takes it before any filter
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An empty string gives the loop in eventFilter nothing to test, so the key passes on
        // without the handler being asked.
        return teclasDeDialogo == FiltroDeTeclas::TeclasDeDialogo::Livres ? QString()
                                                                          : QString(QChar(13));
    case Qt::Key_Escape:
        return teclasDeDialogo == FiltroDeTeclas::TeclasDeDialogo::Livres ? QString()
                                                                          : QString(QChar(27));
    default:
        break;
    }
    const Qt::KeyboardModifiers modificadores = evento->modifiers();
    // Ctrl with Alt is left out because AltGr can arrive as that pair, and its text is then an
    // ordinary character. Ctrl+C gives 3, so copying by key is put to the handler too.
    if ((modificadores & Qt::ControlModifier) && !(modificadores & Qt::AltModifier) &&
        tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
        return QString(QChar(tecla - Qt::Key_A + 1));
    // Keys outside the character range type nothing (Delete among them).
    if (tecla >= Qt::Key_Escape && tecla != Qt::Key_unknown)
        return {};
    // Key_unknown lies above Key_Escape as well, but it may carry text, so it is judged by that
    // text.
    return evento->text();
}

} // namespace

FiltroDeTeclas::FiltroDeTeclas(Handler handler, TeclasDeDialogo teclasDeDialogo, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), teclasDeDialogo_(teclasDeDialogo)
{
}

// The filter keeps no state per edit, so one object can watch several. The edit must not be null.
void FiltroDeTeclas::Vigiar(QLineEdit* edit)
{
    edit->installEventFilter(this);
}

bool FiltroDeTeclas::Aceita(QChar tecla) const
{
    bool aceito = false; // a failing handler refuses the key
    // The handler gets a reference to this local copy and runs before isNull is read, so nulling
    // the character refuses it even when the handler returns true. Any other change it makes to
    // the character is lost.
    Mensagens::Protegido([&] { aceito = handler_(tecla) && !tecla.isNull(); })();
    return aceito;
}

bool FiltroDeTeclas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        for (QChar caractere : CaracteresDaTecla(static_cast<QKeyEvent*>(evento), teclasDeDialogo_))
            if (!Aceita(caractere))
                return true; // swallowed: the edit never sees it
    } else if (evento->type() == QEvent::InputMethod) {
        auto* entrada = static_cast<QInputMethodEvent*>(evento);
        if (!entrada->commitString().isEmpty()) {
            QString aceitos;
            // Composed text is thinned instead of refused whole: with a handler that takes digits,
            // "1a2" is committed as "12".
            for (QChar caractere : entrada->commitString())
                if (Aceita(caractere))
                    aceitos += caractere;
            // The replacement range is passed again because setCommitString would otherwise reset
            // it to 0, 0.
            entrada->setCommitString(aceitos, entrada->replacementStart(),
                                     entrada->replacementLength());
        }
    }
    // The base returns false, so the edit still receives the event, with a commit text that may
    // have become empty.
    return QObject::eventFilter(objeto, evento);
}

} // namespace Controles
