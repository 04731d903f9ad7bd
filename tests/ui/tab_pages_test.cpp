// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The window's page control (PaginasEmFaixas): under each style it shows the
// pixels of a stock QTabWidget, also where only part of it is repainted, and
// painting it starts no thread.
#include "parameter_style.h"
#include "widgets/tab_pages.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Controles::PaginasEmFaixas;

// The window's tabs: at the bottom, three pages, at the window's size. The
// tab bar takes no focus: the window shown last would have it, and a focus
// frame around its current tab.
void Montar(QTabWidget* paginas)
{
    paginas->tabBar()->setFocusPolicy(Qt::NoFocus);
    paginas->setTabPosition(QTabWidget::South);
    paginas->setUsesScrollButtons(false);
    for (const char* aba : {"Data Estelar", "Dobra Espacial", "Distâncias"})
        paginas->addTab(new QWidget, QString::fromUtf8(aba));
    paginas->setFixedSize(244, 232);
    paginas->show();
}

QImage Pintar(QWidget* widget, const QRect& area)
{
    QImage imagem(widget->size(), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::magenta);
    widget->render(&imagem, area.topLeft(), QRegion(area), QWidget::DrawChildren);
    return imagem;
}

int Threads()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

class PaginasSobEstilo : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { estilo_.Aplicar(GetParam()); }
    void TearDown() override { estilo_.Restaurar(); }

  private:
    EstiloDoParametro estilo_;
};

TEST_P(PaginasSobEstilo, ShowTheStockPixelsWholeAndInPart)
{
    QTabWidget estoque;
    PaginasEmFaixas faixas;
    Montar(&estoque);
    Montar(&faixas);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&estoque));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&faixas));
    // The whole, a band's worth that straddles two bands, a single row and
    // the last rows.
    const int faixa = PaginasEmFaixas::kLinhasPorFaixa;
    for (const QRect& area : {QRect(0, 0, 244, 232), QRect(7, faixa - 5, 120, faixa + 3),
                              QRect(0, 2 * faixa, 244, 1), QRect(30, 200, 214, 32)}) {
        SCOPED_TRACE(testing::Message() << "area " << area.x() << "," << area.y() << " "
                                        << area.width() << "x" << area.height());
        EXPECT_TRUE(Pintar(&faixas, area) == Pintar(&estoque, area));
    }
}

INSTANTIATE_TEST_SUITE_P(Estilos, PaginasSobEstilo, ::testing::Values("", "Fusion", "Windows"),
                         [](const auto& info) {
                             return *info.param ? std::string(info.param) : std::string("Ambiente");
                         });

// Fusion's pane has translucent edges, the blends that Qt hands to its pool
// of threads when they are drawn whole.
TEST(PaginasEmFaixas, PaintingStartsNoThread)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    PaginasEmFaixas faixas;
    Montar(&faixas);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&faixas));
    const int antes = Threads();
    faixas.grab();
    faixas.repaint();
    EXPECT_LE(Threads(), antes);
}

} // namespace
