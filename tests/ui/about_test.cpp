// The About message: its 19 lines, and the ways to open it (F1 with or without
// modifiers from any control, the tray menu's "Sobre").
#include "app/about_text.h"
#include "mainwindow/aplicativo.h"
#include "modal_answerer.h"
#include "util/format_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(TextoSobre, NineteenLinesJoinedByCarriageReturns)
{
    const QString texto = TextoSobre();
    EXPECT_FALSE(texto.contains(QLatin1Char('\n')));
    EXPECT_FALSE(texto.endsWith(QLatin1Char('\r')));
    const QStringList linhas = texto.split(QLatin1Char('\r'));
    ASSERT_EQ(linhas.size(), 19);

    const QString kUsoDosDigitos = QStringLiteral(
        "O uso dos 5 dígitos finais do \"Dia Juliano\" permite especificar sem dubiedade mais de "
        "273 anos, evitando utilizar uma sequência numérica extensa para especificar precisamente "
        "a data.");
    struct Linha {
        int numero;
        QString texto;
    };
    const Linha fixas[] = {
        {1, QStringLiteral("Calculadora Zendralítica versão 3.0")},
        {7, QStringLiteral("* Data Estelar:")},
        {11, QStringLiteral("A \"Data Estelar ficcional\" calculada pelo programa é a mesma "
                            "apresentada nas séries TNG, DS9 e VOY. Essas datas são válidas, "
                            "apenas, a partir do ano de referência (2324), abaixo do qual a data "
                            "estelar calculada possui valores negativos.")},
        {13, QStringLiteral("* Dobra Espacial:")},
        {15, QStringLiteral("A função divulgada para o cálculo da velocidade na escala de dobra "
                            "satisfaz a condição, estabelecida pelas séries modernas, de que o "
                            "fator de dobra 10 corresponde a velocidade infinita. A função "
                            "divulgada é a seguinte:")},
        {17, QStringLiteral("-> v = f^(10/3) + (10-f)^(-11/3)")},
        {19, QStringLiteral("onde: v = velocidade de dobra, f = fator de dobra.")},
    };
    for (const Linha& linha : fixas)
        EXPECT_EQ(linhas[linha.numero - 1], linha.texto) << "line " << linha.numero;
    for (int vazia : {2, 6, 8, 10, 12, 14, 16, 18})
        EXPECT_TRUE(linhas[vazia - 1].isEmpty()) << "line " << vazia;
    for (int credito : {3, 4, 5})
        EXPECT_FALSE(linhas[credito - 1].trimmed().isEmpty()) << "line " << credito;
    EXPECT_TRUE(linhas[3].contains(QLatin1Char('@'))); // the contact address
    // Line 9: our two sentences, then the fixed one.
    EXPECT_TRUE(linhas[8].endsWith(QStringLiteral(" ") + kUsoDosDigitos))
        << linhas[8].toStdString();
    EXPECT_GT(linhas[8].size(), kUsoDosDigitos.size() + 40);
}

class Sobre : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Util::Configuracao().separadorDecimal = ",";
        Util::Configuracao().separadorMilhares = ".";
        janela_ = std::make_unique<TAplicativo>();
        janela_->BandejaDisponivel = [] { return true; };
        janela_->FormActivate();
    }

    // The About box as a user sees it: the Qt box shows line feeds.
    static void EsperarSobre(const MensagemVista& mensagem)
    {
        EXPECT_EQ(mensagem.titulo, QStringLiteral("Informação"));
        EXPECT_EQ(mensagem.icone, QMessageBox::Information);
        EXPECT_EQ(mensagem.botoes, QStringList{QStringLiteral("&Ok")});
        EXPECT_EQ(mensagem.texto.split(QLatin1Char('\n')).size(), 19);
        EXPECT_EQ(mensagem.texto,
                  QString(TextoSobre()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }

    RespondedorModal respondedor_;
    std::unique_ptr<TAplicativo> janela_;
};

TEST_F(Sobre, F1WithAnyModifiersShowsTheAboutMessage)
{
    struct Caso {
        const char* controle;
        Qt::KeyboardModifiers modificadores;
    };
    const Caso casos[] = {
        {"OpcaoFormato", Qt::NoModifier},
        {"OpcaoFormato", Qt::ShiftModifier},
        {"DataEstelar", Qt::ControlModifier},
        {"DataEstelar", Qt::AltModifier},
    };
    for (const Caso& caso : casos) {
        const qsizetype antes = respondedor_.mensagens().size();
        auto* controle = janela_->findChild<QWidget*>(QString::fromLatin1(caso.controle));
        ASSERT_NE(controle, nullptr) << caso.controle;
        controle->setFocus();
        QTest::keyClick(controle, Qt::Key_F1, caso.modificadores);
        const QList<MensagemVista> novas = respondedor_.mensagens().mid(antes);
        ASSERT_EQ(novas.size(), 1) << caso.controle << " " << caso.modificadores.toInt();
        EsperarSobre(novas.first());
        EXPECT_TRUE(janela_->isVisible());
    }

    // Other keys open nothing.
    QTest::keyClick(janela_->OpcaoFormato, Qt::Key_F2);
    QTest::keyClick(janela_->OpcaoFormato, Qt::Key_Shift);
    EXPECT_EQ(respondedor_.mensagens().size(), std::size(casos));
}

TEST_F(Sobre, MenuItemSobreShowsTheSameMessageShownOrHidden)
{
    auto* sobre = janela_->findChild<QAction*>(QStringLiteral("MenuSobre"));
    ASSERT_NE(sobre, nullptr);
    sobre->trigger();
    janela_->FormDeactivate();
    sobre->trigger();
    ASSERT_EQ(respondedor_.mensagens().size(), 2);
    for (const MensagemVista& mensagem : respondedor_.mensagens())
        EsperarSobre(mensagem);
    EXPECT_FALSE(janela_->isVisible());
}

} // namespace
