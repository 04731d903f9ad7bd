// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Every tab caption and every label shows its whole text: under the style the
// desktop gives the program (ctest runs these tests once more under qt6ct with
// its dark "darker" colour scheme, see qt6ct/), and under the Fusion and
// Windows styles set by name. Measured from the widgets as they are laid out
// and from the style that draws them, not from the layout's own numbers.
#include "styled_window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <algorithm>
#include <map>

namespace {

class TextosInteiros : public JanelaSobEstilo {
  protected:
    void SetUp() override
    {
        JanelaSobEstilo::SetUp();
        Tique(); // the long date is written
    }
};

// The columns where text is inked in `regiao` of `imagem`: pixels that stand
// out from the region's most common colour, its background.
std::pair<int, int> Tinta(const QImage& imagem, QRect regiao)
{
    std::map<QRgb, int> contagem;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y)
        for (int x = regiao.left(); x <= regiao.right(); ++x)
            ++contagem[imagem.pixel(x, y)];
    const QColor fundo(std::max_element(contagem.begin(), contagem.end(), [](auto& a, auto& b) {
                           return a.second < b.second;
                       })->first);
    int esquerda = regiao.right() + 1, direita = regiao.left() - 1;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y)
        for (int x = regiao.left(); x <= regiao.right(); ++x) {
            const QColor c(imagem.pixel(x, y));
            const int diferenca =
                std::max({std::abs(c.red() - fundo.red()), std::abs(c.green() - fundo.green()),
                          std::abs(c.blue() - fundo.blue())});
            if (diferenca > 96) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
            }
        }
    return {esquerda, direita};
}

// How wide `texto` inks in `fonte`, drawn whole on a plain image.
int LarguraDaTinta(const QFont& fonte, const QString& texto)
{
    const QFontMetrics medida(fonte);
    QImage imagem(medida.horizontalAdvance(texto) + 20, medida.height() + 4, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        pintor.setFont(fonte);
        pintor.setPen(Qt::black);
        pintor.drawText(imagem.rect(), Qt::AlignCenter, texto);
    }
    const auto [esquerda, direita] = Tinta(imagem, imagem.rect());
    return direita - esquerda + 1;
}

// Each tab of the bar, as the bar draws it, shows as much ink as its whole
// caption makes, and lies within the bar.
void ConferirAbas(QTabBar* abas)
{
    const QImage imagem = abas->grab().toImage();
    for (int i = 0; i < abas->count(); ++i) {
        SCOPED_TRACE(abas->tabText(i).toStdString());
        const QRect aba = abas->tabRect(i);
        EXPECT_TRUE(abas->rect().contains(aba)) << "the tab runs off its bar";
        // Inside the tab's outline, across the caption's rows.
        const QRect dentro = aba.adjusted(3, 3, -3, -3);
        const auto [esquerda, direita] = Tinta(imagem, dentro);
        const int largura = LarguraDaTinta(abas->font(), abas->tabText(i));
        EXPECT_GE(direita - esquerda + 1, largura)
            << "caption cut: inked " << esquerda << ".." << direita << " in a tab at " << aba.x()
            << " of width " << aba.width() << "; the whole caption inks " << largura;
    }
}

void ConferirRotulos(QWidget* janela)
{
    for (QLabel* rotulo : janela->findChildren<QLabel*>()) {
        if (!rotulo->isVisible() || rotulo->text().isEmpty())
            continue;
        SCOPED_TRACE(rotulo->objectName().toStdString());
        const auto [esquerda, direita] = Tinta(rotulo->grab().toImage(), rotulo->contentsRect());
        const int largura = LarguraDaTinta(rotulo->font(), rotulo->text());
        EXPECT_GE(direita - esquerda + 1, largura)
            << "text cut: inked " << esquerda << ".." << direita << " of " << largura;
        // Nor does its parent cut it off.
        const QRect visivel = rotulo->parentWidget()->rect().intersected(rotulo->geometry());
        EXPECT_EQ(visivel, rotulo->geometry()) << "the label runs off its panel";
    }
    for (const QCheckBox* caixa : janela->findChildren<QCheckBox*>()) {
        if (!caixa->isVisible())
            continue;
        SCOPED_TRACE(caixa->objectName().toStdString());
        QStyleOptionButton opcao;
        opcao.initFrom(caixa);
        opcao.text = caixa->text();
        const QRect texto =
            caixa->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcao, caixa);
        EXPECT_GE(texto.width(), caixa->fontMetrics().horizontalAdvance(caixa->text()));
    }
}

TEST_P(TextosInteiros, EveryTabCaptionAndLabelShowsItsWholeText)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("qt6ct") &&
        *GetParam() == '\0') {
        // The theme must really be in force, or this run tests nothing more.
        ASSERT_TRUE(
            QApplication::style()->name().contains(QLatin1String("qt6ct"), Qt::CaseInsensitive))
            << "qt6ct's style is not in use: " << QApplication::style()->name().toStdString();
        ASSERT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128)
            << "qt6ct's dark colour scheme is not in use";
    }
    EmCadaPagina([this] {
        ConferirAbas(janela_->Paginas->tabBar());
        if (janela_->PaginaDobraPaginas->isVisible())
            ConferirAbas(janela_->PaginaDobraPaginas->tabBar());
        ConferirRotulos(janela_.get());
    });
}

INSTANTIATE_TEST_SUITE_P(Estilos, TextosInteiros, ::testing::Values("", "Fusion", "Windows"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return *info.param == '\0' ? std::string("DoAmbiente")
                                                        : std::string(info.param);
                         });

} // namespace
