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
