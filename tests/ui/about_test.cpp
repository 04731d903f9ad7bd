// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The About message: its 19 lines under the program's title and version, the
// credit lines (the licence and its lack of warranty) each on one line of the
// box, its sections named after the pages, and the ways to open it (F1 with
// or without modifiers from any control, the tray menu's "Sobre").
#include "window_fixture.h"

#include "desktop/program.h"
#include "mainwindow/about.h"
#include "version.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <algorithm>

namespace {

using Sobre = JanelaDeTeste;

TEST(TextoSobre, NineteenLinesUnderTheTitleAndTheBuildsVersion)
{
    const QString texto = TextoSobre();
    // Lines are joined by carriage returns, the break Mensagem understands.
    EXPECT_FALSE(texto.contains(QLatin1Char('\n')));
    EXPECT_FALSE(texto.endsWith(QLatin1Char('\r')));
    const QStringList linhas = texto.split(QLatin1Char('\r'));
    ASSERT_EQ(linhas.size(), 19);

    EXPECT_TRUE(linhas[0].startsWith(QString::fromUtf8(kTituloDoPrograma)))
        << linhas[0].toStdString();
    EXPECT_TRUE(linhas[0].endsWith(QLatin1Char(' ') + QString::fromUtf8(kVersaoDoPrograma)))
        << linhas[0].toStdString();
    EXPECT_TRUE(linhas[3].contains(u'@')) << "no contact address: " << linhas[3].toStdString();
    // The rights line names the licence and says that there is no warranty.
    EXPECT_EQ(linhas[4], QStringLiteral("Licença GPL 3 ou posterior, sem garantia."));
    // Single blank lines part the paragraphs.
    EXPECT_FALSE(linhas.last().isEmpty());
    for (int i = 1; i < linhas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_FALSE(linhas[i].isEmpty() && linhas[i - 1].isEmpty());
    }
}

// The About box as a user sees it: the box shows line feeds.
void EsperarSobre(const MensagemExibida& mensagem)
{
    EXPECT_EQ(mensagem.titulo, QStringLiteral("Informação"));
    EXPECT_EQ(mensagem.icone, QMessageBox::Information);
    EXPECT_EQ(mensagem.botoes, QStringList{QStringLiteral("&Ok")});
    EXPECT_EQ(mensagem.texto.split(QLatin1Char('\n')).size(), 19);
    EXPECT_EQ(mensagem.texto, QString(TextoSobre()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

TEST_F(Sobre, TheTitleAndCreditLinesFitTheBoxWithoutWrapping)
{
    respondedor_.UsarCaixas(RespondedorModal::Caixas::Reais);
    respondedor_.DefinirAcao([](QWidget* janela) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        ASSERT_NE(caixa, nullptr);
        const auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(rotulo, nullptr);
        const QStringList linhas = TextoSobre().split(QLatin1Char('\r'));
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(linhas[i].toStdString());
            EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(linhas[i]),
                      rotulo->contentsRect().width());
        }
        caixa->buttons().at(0)->click();
    });
    janela_->BotaoSobreClick();
    ASSERT_EQ(Mensagens().size(), 1);
}

TEST_F(Sobre, ItsSectionsAreNamedAfterThePages)
{
    QStringList abas;
    for (int i = 0; i < janela_->Paginas->count(); ++i)
        abas << janela_->Paginas->tabText(i);
    QStringList secoes;
    for (const QString& linha : TextoSobre().split(QLatin1Char('\r')))
        if (linha.startsWith(QStringLiteral("* ")) && linha.endsWith(QLatin1Char(':')))
            secoes << linha.mid(2).chopped(1);
    ASSERT_FALSE(secoes.isEmpty());
    for (const QString& secao : secoes)
        EXPECT_TRUE(abas.contains(secao)) << secao.toStdString();
}

TEST_F(Sobre, F1WithAnyModifiersShowsTheAboutMessageOnce)
{
    janela_->FormActivate();
    struct Caso {
        const char* controle;
        Qt::KeyboardModifiers modificadores;
    };
    const Caso casos[] = {
        {"OpcaoFormato", Qt::NoModifier},
        {"OpcaoFormato", Qt::ShiftModifier},
        {"DataEstelar", Qt::ControlModifier},
        {"DataEstelar", Qt::AltModifier},
        // An edit ignores F1, so the key event climbs through every parent;
        // the preview must still see one key.
        {"FatorValor1", Qt::NoModifier},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.controle << " " << caso.modificadores.toInt());
        const qsizetype antes = Mensagens().size();
        QWidget* controle = Controle(QString::fromLatin1(caso.controle));
        ASSERT_NE(controle, nullptr);
        controle->setFocus();
        QTest::keyClick(controle, Qt::Key_F1, caso.modificadores);
        ASSERT_EQ(Mensagens().size(), antes + 1);
        EsperarSobre(Mensagens().last());
        EXPECT_TRUE(janela_->isVisible());
    }

    // Other keys open nothing.
    QTest::keyClick(janela_->OpcaoFormato, Qt::Key_F2);
    QTest::keyClick(janela_->OpcaoFormato, Qt::Key_Shift);
    EXPECT_EQ(Mensagens().size(), static_cast<qsizetype>(std::size(casos)));
}

TEST_F(Sobre, MenuItemSobreShowsTheSameMessageShownOrHidden)
{
    janela_->FormActivate();
    janela_->MenuSobre->trigger();
    janela_->FormDeactivate();
    janela_->MenuSobre->trigger();
    ASSERT_EQ(Mensagens().size(), 2);
    for (qsizetype i = 0; i < Mensagens().size(); ++i) {
        SCOPED_TRACE(i == 0 ? "shown" : "hidden");
        EsperarSobre(Mensagens()[i]);
    }
    EXPECT_FALSE(janela_->isVisible());
}

} // namespace
