// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Only one instance per user: an exclusive flock() on a lock file in the
// first usable private place of $XDG_RUNTIME_DIR, a directory of the program
// in the user's cache, and one in the temporary directory. The kernel
// releases the lock when the process ends, so a crash leaves no stale lock
// behind.

#include <QString>

namespace Desktop {

class InstanciaUnica {
  public:
    enum class Bloqueio {
        Obtido,   // this instance holds the lock
        EmUso,    // another running instance holds it
        SemLugar, // no private place could hold a lock: do not run unguarded
    };

    explicit InstanciaUnica(const QString& nome);
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica&) = delete;
    InstanciaUnica& operator=(const InstanciaUnica&) = delete;

    // Asking again once the lock is held answers Obtido.
    Bloqueio Adquirir();

    // The private directory where the lock was held or found in use, open
    // (-1 before that or when there was no place), and its path. Whatever
    // else the instances share goes there.
    int Diretorio() const { return diretorio_; }
    const QString& CaminhoDoDiretorio() const { return caminho_; }
    // The file name without its extension: "calculadora-zendralitica".
    const QString& NomeBase() const { return base_; }

  private:
    QString base_;
    QString caminho_;
    int diretorio_ = -1;
    int descritor_ = -1;
};

} // namespace Desktop
