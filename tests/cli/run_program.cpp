// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "run_program.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A temporary file, removed on leaving.
class Temporario {
  public:
    Temporario()
    {
        // mkstemp writes the name it chose over the six X's, so this has to be a writable array
        // and not a pointer to a literal.
        char nome[] = "/tmp/vortelix-cli-test-XXXXXX";
        const int fd = mkstemp(nome);
        if (fd < 0)
            throw std::runtime_error("mkstemp failed");
        // Only the name is kept: the child and Ler each open the file by its path.
        close(fd);
        caminho_ = nome;
    }
    ~Temporario() { std::remove(caminho_.c_str()); }
    // A copy would hold the same path, and the first of the two to go would remove the file under
    // the other.
    Temporario(const Temporario&) = delete;
    Temporario& operator=(const Temporario&) = delete;

    const std::string& Caminho() const { return caminho_; }
    // Opens the file anew on each call and reads it from the start, byte for byte; a file that
    // cannot be opened reads as empty.
    std::string Ler() const
    {
        std::ifstream arquivo(caminho_, std::ios::binary);
        return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
    }

  private:
    std::string caminho_;
};

// The environment given, and the sanitizers' settings of this process, so that
// an instrumented program reports as the test run asks.
std::vector<std::string> ComSanitizadores(std::vector<std::string> ambiente)
{
    // A variable that is not set here is left out, not passed on as empty. The child gets this
    // list as its whole environment, so nothing else of this process's environment reaches it.
    for (const char* nome : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* valor = std::getenv(nome))
            ambiente.push_back(std::string(nome) + "=" + valor);
    return ambiente;
}

// The argv or envp form that posix_spawn wants, closed by a null pointer: two strings give three
// pointers. They point into the strings of textos, which must outlive their use unchanged; a
// temporary list made inside the posix_spawn call lasts until that call returns.
std::vector<char*> Ponteiros(const std::vector<std::string>& textos)
{
    std::vector<char*> ponteiros;
    for (const std::string& t : textos)
        ponteiros.push_back(const_cast<char*>(t.c_str()));
    ponteiros.push_back(nullptr);
    return ponteiros;
}

// The program to run for an environment.
const char* Programa(const std::vector<std::string>& ambiente)
{
    // The "=" is part of the prefix, so a longer name that merely begins the same way does not
    // match. The value is not looked at here.
    for (const std::string& variavel : ambiente)
        if (variavel.starts_with("VORTELIX_TEST_RELOGIO="))
            return VORTELIX_CLI_FIXED_CLOCK;
    return VORTELIX_CLI;
}

// Starts the program with these file actions and SIGPIPE at its default or
// ignored (an ignored signal stays ignored across exec).
pid_t Lancar(const std::vector<std::string>& argv, const posix_spawn_file_actions_t& acoes,
             const std::vector<std::string>& ambiente, bool sigpipeIgnorado)
{
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    sigset_t padrao;
    // With SETSIGDEF, the signals in this set go back to their default in the child, even if this
    // process ignores them. Left empty, the set resets nothing, so an ignored SIGPIPE gets
    // through.
    sigemptyset(&padrao);
    if (!sigpipeIgnorado)
        sigaddset(&padrao, SIGPIPE);
    posix_spawnattr_setsigdefault(&atributos, &padrao);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGDEF);
    struct sigaction antes {};
    struct sigaction ignorar {};
    ignorar.sa_handler = SIG_IGN;
    // The child inherits the ignored signal from this process, whose own setting has to change for
    // the spawn. That setting holds for the whole process, so it is put back right after, before a
    // failure can throw.
    if (sigpipeIgnorado)
        sigaction(SIGPIPE, &ignorar, &antes);
    pid_t pid = 0;
    const int erro = posix_spawn(&pid, argv[0].c_str(), &acoes, &atributos, Ponteiros(argv).data(),
                                 Ponteiros(ComSanitizadores(ambiente)).data());
    if (sigpipeIgnorado)
        sigaction(SIGPIPE, &antes, nullptr);
    posix_spawnattr_destroy(&atributos);
    if (erro != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

// Blocks until the program ends. An exit with status 3 gives codigo 3 and sinal 0; a death by
// SIGPIPE gives codigo -1 and the number of SIGPIPE in sinal.
Execucao Esperar(pid_t pid)
{
    int estado = 0;
    waitpid(pid, &estado, 0);
    Execucao e;
    e.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    e.sinal = WIFSIGNALED(estado) ? WTERMSIG(estado) : 0;
    return e;
}

} // namespace

// Runs the program to its end with files as its three standard streams. With pipes, a long output
// could fill one and block the child while this process only waits for it to exit.
Execucao Executar(const std::vector<std::string>& argumentos,
                  const std::vector<std::string>& ambiente, const std::string& entrada)
{
    Temporario in, out, err;
    {
        // The inner block closes the stream, which flushes the input to disk before the child
        // opens it.
        std::ofstream arquivo(in.Caminho(), std::ios::binary);
        arquivo << entrada;
    }
    std::vector<std::string> argv{Programa(ambiente)};
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());

    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, in.Caminho().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, out.Caminho().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, err.Caminho().c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    const int erro = posix_spawn(&pid, argv[0].c_str(), &acoes, nullptr, Ponteiros(argv).data(),
                                 Ponteiros(ComSanitizadores(ambiente)).data());
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    Execucao e = Esperar(pid);
    // Read only after Esperar, when the child has written all it will.
    e.saida = out.Ler();
    e.erros = err.Ler();
    return e;
}

// An empty saida stands for a pipe nobody reads: a write there raises SIGPIPE, or fails with EPIPE
// if the signal is ignored. Any other saida is a path that must exist, since it is opened without
// O_CREAT. Standard output is not captured, so only erros is filled in.
Execucao ExecutarSaindoEm(const std::string& saida, const std::vector<std::string>& argumentos,
                          const std::vector<std::string>& ambiente, bool sigpipeIgnorado)
{
    Temporario err;
    std::vector<std::string> argv{Programa(ambiente)};
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());
    int cano[2];
    if (pipe(cano) != 0)
        throw std::runtime_error("pipe failed");
    close(cano[0]); // the reader is gone before the program writes
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
    if (saida.empty())
        posix_spawn_file_actions_adddup2(&acoes, cano[1], 1);
    else
        posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, err.Caminho().c_str(), O_WRONLY | O_TRUNC, 0);
    const pid_t pid = Lancar(argv, acoes, ambiente, sigpipeIgnorado);
    posix_spawn_file_actions_destroy(&acoes);
    close(cano[1]);
    Execucao e = Esperar(pid);
    e.erros = err.Ler();
    return e;
}

// An empty entrada starts the program with descriptor 0 closed, which is not the same as an input
// that is empty.
Execucao ExecutarLendoDe(const std::string& entrada, const std::vector<std::string>& argumentos,
                         const std::vector<std::string>& ambiente)
{
    Temporario err;
    std::vector<std::string> argv{Programa(ambiente)};
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    if (entrada.empty())
        posix_spawn_file_actions_addclose(&acoes, 0);
    else
        posix_spawn_file_actions_addopen(&acoes, 0, entrada.c_str(), O_RDONLY, 0);
    // Descriptor 0 stays closed even though open takes the lowest free number: the spawn action
    // moves the file to 1 and frees the number it first got.
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, err.Caminho().c_str(), O_WRONLY | O_TRUNC, 0);
    const pid_t pid = Lancar(argv, acoes, ambiente, false);
    posix_spawn_file_actions_destroy(&acoes);
    Execucao e = Esperar(pid);
    e.erros = err.Ler();
    return e;
}

Conversa::Conversa(const std::vector<std::string>& argumentos,
                   const std::vector<std::string>& ambiente)
{
    int paraEle[2], deleParaMim[2];
    if (pipe(paraEle) != 0 || pipe(deleParaMim) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> argv{Programa(ambiente)};
    argv.insert(argv.end(), argumentos.begin(), argumentos.end());
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, paraEle[0], 0);
    posix_spawn_file_actions_adddup2(&acoes, deleParaMim[1], 1);
    // If the child kept its copy of this writing end, its input would never reach end of file, and
    // Terminar would wait for a program still waiting for input.
    posix_spawn_file_actions_addclose(&acoes, paraEle[1]);
    posix_spawn_file_actions_addclose(&acoes, deleParaMim[0]);
    pid_t pid = 0;
    const int erro = posix_spawn(&pid, argv[0].c_str(), &acoes, nullptr, Ponteiros(argv).data(),
                                 Ponteiros(ComSanitizadores(ambiente)).data());
    posix_spawn_file_actions_destroy(&acoes);
    close(paraEle[0]);
    // With this copy open, the read in LerLinha would see no end of output after the child exits.
    close(deleParaMim[1]);
    entrada_ = paraEle[1];
    saida_ = deleParaMim[0];
    if (erro != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    pid_ = pid;
}

Conversa::~Conversa()
{
    // The check matters beyond saving a call: kill with -1 would signal every process it may
    // reach. After Terminar pid_ is -1, and the child is already reaped.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {entrada_, saida_})
        if (fd >= 0)
            close(fd);
}

// Sends the text as it stands, so a line needs its own newline. Not to be called after Terminar,
// which closes this end.
void Conversa::Escrever(const std::string& texto)
{
    if (write(entrada_, texto.data(), texto.size()) != static_cast<ssize_t>(texto.size()))
        throw std::runtime_error("write failed");
}

// Gives the next line without its newline and keeps what was read beyond it in lido_. If one read
// brings "a\nb\nc", two calls give "a" and "b", and the third waits for the rest of "c". The
// result is empty on a timeout, at the end of the output and for an empty line alike.
std::string Conversa::LerLinha(int segundos)
{
    for (;;) {
        const std::size_t fim = lido_.find('\n');
        if (fim != std::string::npos) {
            std::string linha = lido_.substr(0, fim);
            lido_.erase(0, fim + 1);
            return linha;
        }
        pollfd p{saida_, POLLIN, 0};
        // The time limit holds for each wait, not for the whole line. At the end of the output
        // poll returns at once and read then gives 0.
        if (poll(&p, 1, segundos * 1000) <= 0)
            return {};
        char bloco[4096];
        const ssize_t n = read(saida_, bloco, sizeof bloco);
        if (n <= 0)
            return {};
        lido_.append(bloco, static_cast<std::size_t>(n));
    }
}

// Closes the program's input, which it sees as end of file, then waits without a time limit for it
// to exit. Gives its exit status, or -1 if a signal ended it.
int Conversa::Terminar()
{
    close(entrada_);
    entrada_ = -1;
    int estado = 0;
    waitpid(pid_, &estado, 0);
    // Once reaped, the number may go to another process, so the destructor must not signal it.
    pid_ = -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// On Linux, wchan names the kernel function a process sleeps in. Looks about every 10 ms, so 2
// seconds make 200 looks, and returns at the first match; false means none was seen in that time.
bool Conversa::DormeNumTemporizador(int segundos) const
{
    const std::string canal = "/proc/" + std::to_string(pid_) + "/wchan";
    for (int i = 0; i < segundos * 100; ++i) {
        std::ifstream arquivo(canal);
        std::string texto;
        arquivo >> texto;
        if (texto.find("nanosleep") != std::string::npos)
            return true;
        usleep(10000); // the next look at /proc
    }
    return false;
}

// A final newline adds no empty line, but empty lines in between are kept: "a\n\nb\n" gives "a",
// "" and "b", and an empty text gives no lines.
std::vector<std::string> Linhas(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::istringstream fluxo(texto);
    for (std::string linha; std::getline(fluxo, linha);)
        linhas.push_back(linha);
    return linhas;
}
