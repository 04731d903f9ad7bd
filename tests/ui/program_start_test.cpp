// Program start: one instance per user. The built program is started as a
// separate process on the offscreen platform, with a runtime directory of
// its own so that no other run of the program interferes.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class InicioDoPrograma : public ::testing::Test {
  protected:
    void TearDown() override
    {
        for (auto& processo : processos_) {
            if (processo->state() != QProcess::NotRunning) {
                processo->kill();
                processo->waitForFinished(10000);
            }
        }
    }

    QProcess* Iniciar()
    {
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao_.path());
        processo->setProcessEnvironment(ambiente);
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

    QTemporaryDir execucao_;
    std::vector<std::unique_ptr<QProcess>> processos_;
};

TEST_F(InicioDoPrograma, ASecondStartEndsAtOnceSilentlyWithCodeZero)
{
    ASSERT_TRUE(execucao_.isValid());
    QProcess* primeiro = Iniciar();
    ASSERT_TRUE(EmExecucao(primeiro));

    QProcess* segundo = Iniciar();
    ASSERT_TRUE(segundo->waitForFinished(30000));
    EXPECT_EQ(segundo->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segundo->exitCode(), 0);
    EXPECT_TRUE(segundo->readAllStandardOutput().isEmpty());
    EXPECT_TRUE(segundo->readAllStandardError().isEmpty());

    EXPECT_EQ(primeiro->state(), QProcess::Running);
}

TEST_F(InicioDoPrograma, AfterTheFirstEndsANewStartRuns)
{
    ASSERT_TRUE(execucao_.isValid());
    QProcess* primeiro = Iniciar();
    ASSERT_TRUE(EmExecucao(primeiro));
    primeiro->kill();
    ASSERT_TRUE(primeiro->waitForFinished(10000));

    QProcess* outro = Iniciar();
    EXPECT_TRUE(EmExecucao(outro));
}

} // namespace
