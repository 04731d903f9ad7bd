// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Runs vortelix-cli as a separate process, with a given environment and
// standard input, and collects its exit code and both outputs. The program
// is the installed one, or with VORTELIX_TEST_RELOGIO in the environment the
// test build of the same code on that fixed clock.

#include <string>
#include <vector>

struct Execucao {
    int codigo = -1; // exit code; -1 when it did not exit normally
    int sinal = 0;   // the signal that ended it, if one did
    std::string saida;
    std::string erros;
};

// `ambiente` replaces the whole environment ("NOME=valor" each).
Execucao Executar(const std::vector<std::string>& argumentos,
                  const std::vector<std::string>& ambiente, const std::string& entrada = {});

// The same with standard output opened on `saida` ("/dev/full"), or on a
// pipe whose reader has gone when `saida` is empty; SIGPIPE at its default
// (which ends the program at a write to that pipe) or ignored, as a shell's
// `trap '' PIPE` leaves it.
Execucao ExecutarSaindoEm(const std::string& saida, const std::vector<std::string>& argumentos,
                          const std::vector<std::string>& ambiente, bool sigpipeIgnorado = false);

// The same with standard input opened on `entrada` ("/", a folder), or closed
// when `entrada` is empty; standard output is thrown away.
Execucao ExecutarLendoDe(const std::string& entrada, const std::vector<std::string>& argumentos,
                         const std::vector<std::string>& ambiente);

// vortelix-cli running with pipes on both ends, for answers that must come
// before the input ends. Ends the process on leaving.
// The lines of a program's output, without their line ends.
std::vector<std::string> Linhas(const std::string& texto);

class Conversa {
  public:
    Conversa(const std::vector<std::string>& argumentos, const std::vector<std::string>& ambiente);
    ~Conversa();
    Conversa(const Conversa&) = delete;
    Conversa& operator=(const Conversa&) = delete;

    void Escrever(const std::string& texto);
    // The next line of its output, waiting at most `segundos`; empty when none came.
    std::string LerLinha(int segundos);
    // Closes its input and waits for its exit code.
    int Terminar();
    // Whether the process comes to sleep on a timer (its wait channel a
    // nanosleep) within `segundos`.
    bool DormeNumTemporizador(int segundos) const;

  private:
    int pid_ = -1;
    int entrada_ = -1;
    int saida_ = -1;
    std::string lido_;
};
