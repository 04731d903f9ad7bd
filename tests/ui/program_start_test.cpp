// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Program start: one instance per user. The built program is started as a
// separate process on the offscreen platform, with a home, a runtime and a
// temporary directory of its own so that no other run of the program
// interferes.
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kArquivo = QStringLiteral("/calculadora-zendralitica.lock");

// Whether something listens on the local socket at the path.
bool AlguemEscuta(const QString& caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    if (nome.size() >= qsizetype(sizeof endereco.sun_path))
        return false;
    std::memcpy(endereco.sun_path, nome.constData(), size_t(nome.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool escuta =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) == 0;
    ::close(fd);
    return escuta;
}

class InicioDoPrograma : public ::testing::Test {
  protected:
    void SetUp() override
    {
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
        if (usuario_ != 0) {
            processo->setChildProcessModifier([uid = usuario_, gid = grupo_] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                    ::_exit(127);
            });
        }
        processo->start(programa_, QStringList());
        EXPECT_TRUE(processo->waitForStarted(10000)) << processo->errorString().toStdString();
        processos_.push_back(std::move(processo));
        return processos_.back().get();
    }

    // It passed the start and sits in its event loop: the first thing the
    // loop does is to listen for further starts, next to the lock in the
    // directory given.
    bool EmExecucao(QProcess* processo, const char* diretorio = "execucao") const
    {
        const QString socket =
            Caminho(diretorio) + QStringLiteral("/calculadora-zendralitica.sock");
        for (QDeadlineTimer prazo(60000); !prazo.hasExpired();) {
            if (AlguemEscuta(socket))
                return processo->state() == QProcess::Running;
            if (processo->waitForFinished(20))
                return false;
        }
        return false;
    }

    // The permission bits of a path itself, not of what a link names.
    mode_t Modo(const char* relativo) const
    {
        struct stat info {};
        EXPECT_EQ(::lstat(QFile::encodeName(Caminho(relativo)).constData(), &info), 0) << relativo;
        return info.st_mode & 07777;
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
    uid_t usuario_ = 0; // started as this user, when not 0
    gid_t grupo_ = 0;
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

    // The killed one's socket is still there; it neither stops the new start
    // nor confuses a further one.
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

// Whatever state the lock's places are in at the first start, and whatever
// the running program changes in them, the second start finds the first
// one's lock.
class LugarDoBloqueio;
struct CasoDeBloqueio {
    const char* nome;
    void (*preparar)(LugarDoBloqueio& teste);
    const char* diretorio; // where the lock must be
};

void PrintTo(const CasoDeBloqueio& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class LugarDoBloqueio : public InicioDoPrograma,
                        public ::testing::WithParamInterface<CasoDeBloqueio> {
  public:
    using InicioDoPrograma::Caminho;

    void SemDiretorioDeExecucao() { ambiente_.remove(QStringLiteral("XDG_RUNTIME_DIR")); }

    // A link to a private directory of ours, as another user could plant one.
    void PlantarElo(const QString& onde)
    {
        ASSERT_EQ(::mkdir(QFile::encodeName(Caminho("alvo")).constData(), 0700), 0);
        ASSERT_TRUE(QFile::link(Caminho("alvo"), onde));
    }
};

TEST_P(LugarDoBloqueio, ASecondStartFindsTheFirstOnesLock)
{
    GetParam().preparar(*this);
    QProcess* primeiro = Iniciar();
    ASSERT_TRUE(EmExecucao(primeiro, GetParam().diretorio));
    TerminaEmSilencio(Iniciar());
    EXPECT_EQ(primeiro->state(), QProcess::Running);

    EXPECT_TRUE(QFileInfo::exists(Caminho(GetParam().diretorio) + kArquivo));
    EXPECT_EQ(Modo(GetParam().diretorio), 0700u);
    EXPECT_TRUE(QDir(Caminho("alvo")).isEmpty()); // a planted link's target
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LugarDoBloqueio,
    ::testing::Values(
        CasoDeBloqueio{"RuntimeDirectoryMissing",
                       [](LugarDoBloqueio& t) { ASSERT_TRUE(QDir().rmdir(t.Caminho("execucao"))); },
                       "execucao"},
        CasoDeBloqueio{"RuntimeDirectoryOursButOpenToOthers",
                       [](LugarDoBloqueio& t) {
                           const QByteArray execucao = QFile::encodeName(t.Caminho("execucao"));
                           ASSERT_EQ(::chmod(execucao.constData(), 0755), 0);
                       },
                       "casa/.cache/vortelix"},
        CasoDeBloqueio{"RuntimeDirectoryUnsetAndALinkPlantedInTheTemporaryDirectory",
                       [](LugarDoBloqueio& t) {
                           t.SemDiretorioDeExecucao();
                           t.PlantarElo(t.Caminho("tmp/vortelix-") + QString::number(::getuid()));
                       },
                       "casa/.cache/vortelix"}),
    [](const ::testing::TestParamInfo<CasoDeBloqueio>& info) {
        return std::string(info.param.nome);
    });

// Whatever another user or a stray change left where the lock goes, the
// program either runs once, with its lock in the first place that is fully
// its own, or refuses to start: never two copies, never a write through a
// link. The program runs as a user of its own that the test makes, so that
// the test (as root) can leave files of other owners in its way.
class LockUnderAttack : public InicioDoPrograma {
  public:
    static void SetUpTestSuite()
    {
        if (::geteuid() != 0)
            return;
        nome_ = QStringLiteral("vtxteste%1").arg(::getpid());
        const int criado = QProcess::execute(
            QStringLiteral("useradd"),
            {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
             QStringLiteral("--home-dir"), QStringLiteral("/nonexistent"),
             QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), nome_});
        if (criado != 0)
            nome_.clear();
    }

    static void TearDownTestSuite()
    {
        if (!nome_.isEmpty())
            QProcess::execute(QStringLiteral("userdel"), {nome_});
    }

  protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root, to make a user of its own for the program to run as";
        ASSERT_FALSE(nome_.isEmpty()) << "useradd failed";
        const passwd* conta = ::getpwnam(QFile::encodeName(nome_).constData());
        ASSERT_NE(conta, nullptr);
        usuario_ = conta->pw_uid;
        grupo_ = conta->pw_gid;
        InicioDoPrograma::SetUp();
        // A copy that the user can reach, wherever the build tree is.
        ASSERT_TRUE(copia_.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(copia_.path()).constData(), 0755), 0);
        programa_ = copia_.path() + QStringLiteral("/vortelix");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORTELIX_BINARY), programa_));
    }

    void TearDown() override
    {
        InicioDoPrograma::TearDown();
        // Where the program falls back with TMPDIR unset.
        QDir(QStringLiteral("/tmp/vortelix-%1").arg(usuario_)).removeRecursively();
    }

  public:
    using InicioDoPrograma::Caminho;

    // Owned by the program's user, or by someone else.
    void Dono(const char* relativo, uid_t uid) const
    {
        ASSERT_EQ(::lchown(QFile::encodeName(Caminho(relativo)).constData(), uid, uid), 0)
            << relativo;
    }
    void MudarModo(const char* relativo, mode_t modo) const
    {
        ASSERT_EQ(::chmod(QFile::encodeName(Caminho(relativo)).constData(), modo), 0) << relativo;
    }
    void Arquivo(const char* relativo) const
    {
        QFile arquivo(Caminho(relativo));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly)) << relativo;
    }

  private:
    QTemporaryDir copia_;
    static inline QString nome_;
};

struct Ataque {
    const char* nome;
    bool execucao, casa, tmp; // XDG_RUNTIME_DIR, HOME and TMPDIR set
    // What is in the way, the user's own places being made first.
    void (*preparar)(LockUnderAttack& t, uid_t usuario);
    const char* esperado; // the lock's directory; "" none: the start refuses
};

constexpr uid_t kOutroUsuario = 65534;

TEST_F(LockUnderAttack, OneCopyRunsOrNoneAndNothingIsWrittenThroughALink)
{
    const Ataque ataques[] = {
        {"runtime lock read-only", true, true, true,
         [](LockUnderAttack& t, uid_t u) {
             t.Arquivo("execucao/calculadora-zendralitica.lock");
             t.Dono("execucao/calculadora-zendralitica.lock", u);
             t.MudarModo("execucao/calculadora-zendralitica.lock", 0444);
         },
         "execucao"},
        {"runtime lock mode 0000", true, true, true,
         [](LockUnderAttack& t, uid_t u) {
             t.Arquivo("execucao/calculadora-zendralitica.lock");
             t.Dono("execucao/calculadora-zendralitica.lock", u);
             t.MudarModo("execucao/calculadora-zendralitica.lock", 0);
         },
         "casa/.cache/vortelix"},
        {"runtime lock owned by root", true, true, true,
         [](LockUnderAttack& t, uid_t) { t.Arquivo("execucao/calculadora-zendralitica.lock"); },
         "casa/.cache/vortelix"},
        {"runtime lock a directory", true, true, true,
         [](LockUnderAttack& t, uid_t u) {
             ASSERT_TRUE(QDir().mkdir(t.Caminho("execucao/calculadora-zendralitica.lock")));
             t.Dono("execucao/calculadora-zendralitica.lock", u);
         },
         "casa/.cache/vortelix"},
        {"runtime lock a link to a file of the user", true, true, true,
         [](LockUnderAttack& t, uid_t u) {
             t.Arquivo("alvo/arquivo");
             t.Dono("alvo/arquivo", u);
             ASSERT_TRUE(QFile::link(t.Caminho("alvo/arquivo"),
                                     t.Caminho("execucao/calculadora-zendralitica.lock")));
         },
         "casa/.cache/vortelix"},
        {"runtime lock a FIFO", true, true, true,
         [](LockUnderAttack& t, uid_t u) {
             ASSERT_EQ(
                 ::mkfifo(QFile::encodeName(t.Caminho("execucao/calculadora-zendralitica.lock"))
                              .constData(),
                          0600),
                 0);
             t.Dono("execucao/calculadora-zendralitica.lock", u);
         },
         "casa/.cache/vortelix"},
        {"runtime directory mode 0500", true, true, true,
         [](LockUnderAttack& t, uid_t) { t.MudarModo("execucao", 0500); }, "casa/.cache/vortelix"},
        {"runtime directory another user's", true, true, true,
         [](LockUnderAttack& t, uid_t) { t.Dono("execucao", kOutroUsuario); },
         "casa/.cache/vortelix"},
        {"cache lock another user's, runtime unset", false, true, true,
         [](LockUnderAttack& t, uid_t u) {
             ASSERT_TRUE(QDir().mkpath(t.Caminho("casa/.cache/vortelix")));
             t.Dono("casa/.cache", u);
             t.Dono("casa/.cache/vortelix", u);
             t.MudarModo("casa/.cache/vortelix", 0700);
             t.Arquivo("casa/.cache/vortelix/calculadora-zendralitica.lock");
             t.Dono("casa/.cache/vortelix/calculadora-zendralitica.lock", kOutroUsuario);
         },
         "tmp/vortelix-"},
        {"runtime and home unset, the temporary one made by another user", false, false, true,
         [](LockUnderAttack& t, uid_t u) {
             const QByteArray nome = "tmp/vortelix-" + QByteArray::number(u);
             ASSERT_TRUE(QDir().mkdir(t.Caminho(nome.constData())));
             t.MudarModo(nome.constData(), 0700);
             t.Dono(nome.constData(), kOutroUsuario);
         },
         ""},
        {"runtime and home unset, a link in the temporary directory", false, false, true,
         [](LockUnderAttack& t, uid_t u) {
             const QByteArray nome = "tmp/vortelix-" + QByteArray::number(u);
             ASSERT_TRUE(QFile::link(t.Caminho("alvo"), t.Caminho(nome.constData())));
         },
         ""},
        {"everything unset: /tmp", false, false, false, [](LockUnderAttack&, uid_t) {},
         "/tmp/vortelix-"},
        {"runtime and home unset, TMPDIR missing: /tmp", false, false, true,
         [](LockUnderAttack& t, uid_t) { ASSERT_TRUE(QDir(t.Caminho("tmp")).removeRecursively()); },
         "/tmp/vortelix-"},
    };
    for (const Ataque& ataque : ataques) {
        SCOPED_TRACE(ataque.nome);
        // The user's own places, private as they are made by a session.
        ASSERT_TRUE(QDir(Caminho("")).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Caminho("casa")) && QDir().mkpath(Caminho("tmp")) &&
                    QDir().mkpath(Caminho("execucao")) && QDir().mkpath(Caminho("alvo")));
        MudarModo("", 0755);
        MudarModo("tmp", 01777);
        for (const char* seu : {"casa", "execucao", "alvo"}) {
            Dono(seu, usuario_);
            MudarModo(seu, 0700);
        }
        ataque.preparar(*this, usuario_);
        if (HasFatalFailure())
            return;
        ambiente_.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        ambiente_.remove(QStringLiteral("HOME"));
        ambiente_.remove(QStringLiteral("TMPDIR"));
        if (ataque.execucao)
            ambiente_.insert(QStringLiteral("XDG_RUNTIME_DIR"), Caminho("execucao"));
        if (ataque.casa)
            ambiente_.insert(QStringLiteral("HOME"), Caminho("casa"));
        if (ataque.tmp)
            ambiente_.insert(QStringLiteral("TMPDIR"), Caminho("tmp"));
        const QString uid = QString::number(usuario_);
        QString esperado = QString::fromUtf8(ataque.esperado);
        if (esperado.endsWith(QLatin1Char('-')))
            esperado += uid;
        const QByteArray relativo = QFile::encodeName(esperado);

        QProcess* primeiro = Iniciar();
        if (esperado.isEmpty()) {
            ASSERT_TRUE(primeiro->waitForFinished(60000));
            EXPECT_EQ(primeiro->exitCode(), 1);
            const QByteArray erro = primeiro->readAllStandardError();
            EXPECT_TRUE(erro.endsWith('\n') && erro.count('\n') == 1) << erro.constData();
        } else {
            const QString diretorio =
                esperado.startsWith(QLatin1Char('/')) ? esperado : Caminho(relativo.constData());
            const QString socket = diretorio + QStringLiteral("/calculadora-zendralitica.sock");
            bool pronto = false;
            for (QDeadlineTimer prazo(60000); !pronto && !prazo.hasExpired();) {
                pronto = AlguemEscuta(socket);
                if (!pronto && primeiro->waitForFinished(20))
                    break;
            }
            ASSERT_TRUE(pronto) << primeiro->readAllStandardError().constData();
            TerminaEmSilencio(Iniciar());
            EXPECT_EQ(primeiro->state(), QProcess::Running);
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(diretorio).constData(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            EXPECT_EQ(info.st_uid, usuario_);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
            EXPECT_TRUE(QFileInfo::exists(diretorio + kArquivo));
        }
        // A planted link's target is left as it was.
        const QStringList alvo =
            QDir(Caminho("alvo")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        EXPECT_LE(alvo.size(), 1);
        EXPECT_EQ(QFileInfo(Caminho("alvo/arquivo")).size(), 0);
        InicioDoPrograma::TearDown();
        processos_.clear();
        QDir(QStringLiteral("/tmp/vortelix-") + uid).removeRecursively();
    }
}

} // namespace
