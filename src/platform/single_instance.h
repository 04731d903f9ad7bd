#pragma once
// Only one instance per user: an exclusive flock() on a lock file in
// $XDG_RUNTIME_DIR, or else in a private directory of the program in the
// user's cache or, last, in the temporary directory. The kernel releases the
// lock when the process ends, so a crash leaves no stale lock behind.

#include <QString>

namespace Plataforma {

class InstanciaUnica {
  public:
    explicit InstanciaUnica(const QString& nome);
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica&) = delete;
    InstanciaUnica& operator=(const InstanciaUnica&) = delete;

    // False only when another running instance holds the lock. Any failure to
    // create or lock the file starts normally, without protection.
    bool Adquirir();

  private:
    QString diretorio_; // empty: no place could be trusted
    QString arquivo_;
    int descritor_ = -1;
};

} // namespace Plataforma
