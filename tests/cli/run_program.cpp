#include "run_program.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A temporary file, removed on leaving.
class Temporario {
  public:
    Temporario()
    {
        char nome[] = "/tmp/vortelix-cli-test-XXXXXX";
        const int fd = mkstemp(nome);
        if (fd < 0)
            throw std::runtime_error("mkstemp failed");
        close(fd);
        caminho_ = nome;
    }
    ~Temporario() { std::remove(caminho_.c_str()); }
    Temporario(const Temporario&) = delete;
    Temporario& operator=(const Temporario&) = delete;

    const std::string& Caminho() const { return caminho_; }
    std::string Ler() const
    {
        std::ifstream arquivo(caminho_, std::ios::binary);
        return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
    }

  private:
    std::string caminho_;
};

std::vector<char*> Ponteiros(const std::vector<std::string>& textos)
{
    std::vector<char*> ponteiros;
    for (const std::string& t : textos)
        ponteiros.push_back(const_cast<char*>(t.c_str()));
    ponteiros.push_back(nullptr);
    return ponteiros;
}

} // namespace

Execucao Executar(const std::vector<std::string>& argumentos,
                  const std::vector<std::string>& ambiente, const std::string& entrada)
{
    Temporario in, out, err;
    {
        std::ofstream arquivo(in.Caminho(), std::ios::binary);
        arquivo << entrada;
    }
    std::vector<std::string> argv{VORTELIX_CLI};
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());

    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, in.Caminho().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, out.Caminho().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, err.Caminho().c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    const int erro = posix_spawn(&pid, VORTELIX_CLI, &acoes, nullptr, Ponteiros(argv).data(),
                                 Ponteiros(ambiente).data());
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0)
        throw std::runtime_error("cannot start " + std::string(VORTELIX_CLI));
    int estado = 0;
    waitpid(pid, &estado, 0);

    Execucao e;
    e.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    e.saida = out.Ler();
    e.erros = err.Ler();
    return e;
}
