// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// FiltroDeTeclas: the key filter of line edits that take only some
// characters. Every character a key types, and every character an input
// method or a dead key composes, goes through the window's key handler, which
// accepts or refuses it; a key with a refused character never reaches the
// edit. Backspace and Ctrl+letter are seen as their control characters (8;
// Ctrl+V is 22), whatever text the platform attaches, so a paste by key is
// refused like any other control character. Keys that type nothing (arrows,
// Home, End, Delete, function keys) and Tab pass.

#include <QObject>
#include <functional>

class QLineEdit;

namespace Controles {

class FiltroDeTeclas : public QObject {
  public:
    // False refuses the character; the handler may also null it.
    using Handler = std::function<bool(QChar& tecla)>;

    enum class TeclasDeDialogo {
        Filtradas, // Enter and Esc are characters 13 and 27, refused by the handler
        Livres     // Enter and Esc pass to the dialog's default and cancel buttons
    };

    FiltroDeTeclas(Handler handler, TeclasDeDialogo teclasDeDialogo, QObject* parent);

    void Vigiar(QLineEdit* edit);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    bool Aceita(QChar tecla) const;

    Handler handler_;
    TeclasDeDialogo teclasDeDialogo_;
};

} // namespace Controles
