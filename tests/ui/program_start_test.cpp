// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Program start: one instance per user. The built program is started as a
// separate process on the offscreen platform, with a home, a runtime and a
// temporary directory of its own; the test process has a network namespace
// of its own (tests/private_network.h), so that no other run of the program
// shares its single-instance name.
#include "private_network.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// The program's single-instance name: an abstract socket name.
QByteArray NomeDeInstancia(uid_t usuario)
{
    return "calculadora-zendralitica-" + QByteArray::number(usuario);
}

sockaddr_un Endereco(const QByteArray& nome, socklen_t& tamanho)
{
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::memcpy(endereco.sun_path + 1, nome.constData(), size_t(nome.size()));
    tamanho = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(nome.size()));
    return endereco;
}

// Whether a socket listens on the abstract name, as the kernel's table of
// Unix sockets says; nothing connects to it.
bool AlguemEscuta(const QByteArray& nome)
{
    QFile tabela(QStringLiteral("/proc/net/unix"));
    if (!tabela.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& linha : tabela.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.simplified().split(' ');
        // Num RefCount Protocol Flags Type St Inode Path; 00010000: listening.
        if (campos.size() == 8 && campos[3] == "00010000" && campos[7] == '@' + nome)
            return true;
    }
    return false;
}

// A socket bound to the name by the user given (as root), listening or not.
int TomarNome(const QByteArray& nome, uid_t usuario, bool escutar)
{
    if (::geteuid() == 0 && usuario != 0 && ::seteuid(usuario) != 0)
        return -1;
    socklen_t tamanho = 0;
    const sockaddr_un endereco = Endereco(nome, tamanho);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&endereco), tamanho) != 0 ||
        (escutar && ::listen(fd, 16) != 0)) {
        ::close(fd);
        fd = -1;
    }
    if (::geteuid() != ::getuid() && ::seteuid(::getuid()) != 0)
        std::abort();
    return fd;
}

class InicioDoPrograma : public ::testing::Test {
  protected:
    void SetUp() override
    {
        VORTELIX_PULAR_SEM_REDE_PRIVADA();
        ASSERT_TRUE(raiz_.isValid());
        ASSERT_TRUE(QDir().mkpath(Caminho("casa")) && QDir().mkpath(Caminho("tmp")));
        ASSERT_EQ(::mkdir(QFile::encodeName(Caminho("execucao")).constData(), 0700), 0);
        ambiente_ = QProcessEnvironment::systemEnvironment();
        ambiente_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente_.insert(QStringLiteral("HOME"), Caminho("casa"));
        ambiente_.insert(QStringLiteral("TMPDIR"), Caminho("tmp"));
        ambiente_.remove(QStringLiteral("XDG_CACHE_HOME"));
        ambiente_.insert(QStringLiteral("XDG_RUNTIME_DIR"), Caminho("execucao"));
    }

    void TearDown() override
    {
        for (auto& processo : processos_) {
            if (processo->state() != QProcess::NotRunning) {
                processo->kill();
                processo->waitForFinished(10000);
            }
        }
    }

    QString Caminho(const char* relativo) const
    {
        return raiz_.path() + QLatin1Char('/') + QString::fromUtf8(relativo);
    }

    QProcess* Iniciar()
    {
        auto processo = std::make_unique<QProcess>();
        processo->setProcessEnvironment(ambiente_);
        processo->start(programa_, QStringList());
        EXPECT_TRUE(processo->waitForStarted(10000)) << processo->errorString().toStdString();
        processos_.push_back(std::move(processo));
        return processos_.back().get();
    }

    // It holds the single-instance name and listens on it.
    bool EmExecucao(QProcess* processo) const
    {
        const QByteArray nome = NomeDeInstancia(::getuid());
        for (QDeadlineTimer prazo(60000); !prazo.hasExpired();) {
            if (AlguemEscuta(nome))
                return processo->state() == QProcess::Running;
            if (processo->waitForFinished(20))
                return false;
        }
        return false;
    }

    // A further start that ends at once, silently, with code 0.
    static void TerminaEmSilencio(QProcess* processo)
    {
        ASSERT_TRUE(processo->waitForFinished(60000));
        EXPECT_EQ(processo->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(processo->exitCode(), 0);
        EXPECT_TRUE(processo->readAllStandardOutput().isEmpty());
        EXPECT_TRUE(processo->readAllStandardError().isEmpty());
    }

    QTemporaryDir raiz_;
    QProcessEnvironment ambiente_;
    QString programa_ = QStringLiteral(VORTELIX_BINARY);
    std::vector<std::unique_ptr<QProcess>> processos_;
};

TEST_F(InicioDoPrograma, ASecondStartEndsAtOnceSilentlyWithCodeZero)
{
    QProcess* primeiro = Iniciar();
    ASSERT_TRUE(EmExecucao(primeiro));

    TerminaEmSilencio(Iniciar());
    EXPECT_EQ(primeiro->state(), QProcess::Running);
}

TEST_F(InicioDoPrograma, AfterTheFirstIsKilledANewStartRunsAtOnce)
{
    QProcess* primeiro = Iniciar();
    ASSERT_TRUE(EmExecucao(primeiro));
    primeiro->kill();
    ASSERT_TRUE(primeiro->waitForFinished(10000));

    // The kernel freed the killed one's name: the new start takes it.
    QProcess* outro = Iniciar();
    EXPECT_TRUE(EmExecucao(outro));
    TerminaEmSilencio(Iniciar());
    EXPECT_EQ(outro->state(), QProcess::Running);
}

// A stopped instance neither answers nor reads: a further start still ends
// at once, and no second copy runs.
TEST_F(InicioDoPrograma, WhileTheFirstIsStoppedASecondStartEndsAtOnce)
{
    QProcess* primeiro = Iniciar();
    ASSERT_TRUE(EmExecucao(primeiro));
    ASSERT_EQ(::kill(pid_t(primeiro->processId()), SIGSTOP), 0);
    for (int i = 0; i < 3; ++i)
        TerminaEmSilencio(Iniciar());
    ASSERT_EQ(::kill(pid_t(primeiro->processId()), SIGCONT), 0);
    EXPECT_TRUE(EmExecucao(primeiro));
}

TEST_F(InicioDoPrograma, ThirtyStartsAtOnceLeaveExactlyOne)
{
    // The loop ends when all starts but one have ended, or at the deadline.
    QEventLoop espera;
    int terminados = 0;
    for (int i = 0; i < 30; ++i) {
        QProcess* processo = Iniciar();
        QObject::connect(processo, &QProcess::finished, &espera, [&] {
            if (++terminados == 29)
                espera.quit();
        });
    }
    QTimer::singleShot(120000, &espera, &QEventLoop::quit);
    espera.exec();

    QProcess* restante = nullptr;
    for (auto& processo : processos_) {
        if (processo->state() != QProcess::NotRunning) {
            EXPECT_EQ(restante, nullptr) << "two instances run";
            restante = processo.get();
            continue;
        }
        EXPECT_EQ(processo->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(processo->exitCode(), 0);
    }
    ASSERT_NE(restante, nullptr) << "no instance runs";
    EXPECT_TRUE(EmExecucao(restante));
}

// A start that cannot hand its request over says so, once, and ends with 1.
void TerminaComAviso(QProcess* processo, const char* trecho)
{
    ASSERT_TRUE(processo->waitForFinished(60000));
    EXPECT_EQ(processo->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(processo->exitCode(), 1);
    const QByteArray erro = processo->readAllStandardError();
    EXPECT_TRUE(erro.startsWith("vortelix: ") && erro.endsWith('\n') && erro.count('\n') == 1)
        << erro.constData();
    EXPECT_TRUE(erro.contains(trecho)) << erro.constData();
}

// Something of the user's own holds the name without listening on it (a
// stopped program of the user's that took it and never listened): the start
// waits a moment for it to listen, then says that its request went nowhere.
TEST_F(InicioDoPrograma, ANameHeldWithoutAListenerEndsAFurtherStartWithAMessage)
{
    const int tomado = TomarNome(NomeDeInstancia(::getuid()), ::getuid(), false);
    ASSERT_GE(tomado, 0);
    TerminaComAviso(Iniciar(), "não recebeu o pedido");
    ::close(tomado);
    EXPECT_TRUE(EmExecucao(Iniciar())) << "the freed name is not taken";
}

// Another user's program took the user's name first: the start sends it
// nothing, says so and ends; that user's program cannot pose as the
// instance. Once the name is free, the user's own start runs.
TEST_F(InicioDoPrograma, AnotherUsersListenerOnTheNameGetsNoRequest)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as another user";
    constexpr uid_t kOutroUsuario = 65534;
    const int tomado = TomarNome(NomeDeInstancia(::getuid()), kOutroUsuario, true);
    ASSERT_GE(tomado, 0);
    TerminaComAviso(Iniciar(), "(uid 65534)");
    // The start connected, saw whose listener it was, and sent nothing.
    const int cliente = ::accept4(tomado, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(cliente, 0);
    char lido[8];
    EXPECT_EQ(::recv(cliente, lido, sizeof lido, 0), 0);
    ::close(cliente);
    ::close(tomado);
    EXPECT_TRUE(EmExecucao(Iniciar()));
}

} // namespace
