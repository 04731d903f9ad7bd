#pragma once
// Runs vortelix-cli as a separate process, with a given environment and
// standard input, and collects its exit code and both outputs.

#include <string>
#include <vector>

struct Execucao {
    int codigo = -1; // exit code; -1 when it did not exit normally
    std::string saida;
    std::string erros;
};

// `ambiente` replaces the whole environment ("NOME=valor" each).
Execucao Executar(const std::vector<std::string>& argumentos,
                  const std::vector<std::string>& ambiente, const std::string& entrada = {});

// vortelix-cli running with pipes on both ends, for answers that must come
// before the input ends. Ends the process on leaving.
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

  private:
    int pid_ = -1;
    int entrada_ = -1;
    int saida_ = -1;
    std::string lido_;
};
