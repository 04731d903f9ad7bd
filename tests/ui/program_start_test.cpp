// Program start: one instance per user. The built program is started as a
// separate process on the offscreen platform, with a home, a runtime and a
// temporary directory of its own so that no other run of the program
// interferes.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kArquivo = QStringLiteral("/calculadora-zendralitica.lock");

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
        processo->start(QStringLiteral(VORTELIX_BINARY), QStringList());
        EXPECT_TRUE(processo->waitForStarted(10000)) << processo->errorString().toStdString();
        processos_.push_back(std::move(processo));
        return processos_.back().get();
    }

    // Still running after a while: it passed the start and sits in its event loop.
    static bool EmExecucao(QProcess* processo)
    {
        return !processo->waitForFinished(1500) && processo->state() == QProcess::Running;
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

    QProcess* outro = Iniciar();
    EXPECT_TRUE(EmExecucao(outro));
}

TEST_F(InicioDoPrograma, TwentyStartsAtOnceLeaveExactlyOne)
{
    // The loop ends when all starts but one have ended, or at the deadline.
    QEventLoop espera;
    int terminados = 0;
    for (int i = 0; i < 20; ++i) {
        QProcess* processo = Iniciar();
        QObject::connect(processo, &QProcess::finished, &espera, [&] {
            if (++terminados == 19)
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
    ASSERT_TRUE(EmExecucao(primeiro));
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

} // namespace
