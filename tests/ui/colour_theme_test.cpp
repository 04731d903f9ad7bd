// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The window under the desktop's palette, light or dark, set before the start
// or switched while the program runs: every text keeps a contrast of at least
// 4.5:1 with the pixels behind it, and the bevels, rules and spinner arrows
// stay visible. Measured on the pixels the window paints.
#include "window_fixture.h"

#include "widgets/bevel_panel.h"
#include "widgets/spinner.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

namespace {

// WCAG 2 relative luminance and contrast ratio.
double Luminancia(QRgb cor)
{
    auto canal = [](int valor) {
        const double c = valor / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(cor)) + 0.7152 * canal(qGreen(cor)) + 0.0722 * canal(qBlue(cor));
}

double Contraste(QRgb a, QRgb b)
{
    const double la = Luminancia(a);
    const double lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string Cor(QRgb cor)
{
    return QColor(cor).name().toStdString();
}

// What stands out of a region: the colour that covers most of it (the
// background) and the one that contrasts most with it (the core of the
// glyphs, or the line of a drawing).
struct Medida {
    QRgb fundo = 0;
    QRgb frente = 0;
    double contraste = 1.0;
};

Medida Medir(const QImage& imagem, QRect regiao)
{
    regiao &= imagem.rect();
    QHash<QRgb, int> contagem;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y)
        for (int x = regiao.left(); x <= regiao.right(); ++x)
            ++contagem[imagem.pixel(x, y) | 0xff000000u];
    Medida medida;
    int maior = 0;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > maior) {
            maior = it.value();
            medida.fundo = it.key();
        }
    medida.frente = medida.fundo;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (Contraste(it.key(), medida.fundo) > medida.contraste) {
            medida.contraste = Contraste(it.key(), medida.fundo);
            medida.frente = it.key();
        }
    return medida;
}

// The rectangle a one-line text of the widget's font takes inside `area`.
QRect CaixaDoTexto(const QWidget* w, const QString& texto, Qt::Alignment alinhamento, QRect area)
{
    const QFontMetrics medidas(w->font());
    const QSize tamanho(medidas.horizontalAdvance(texto), medidas.height());
    return QStyle::alignedRect(w->layoutDirection(), alinhamento, tamanho, area) & area;
}

struct Texto {
    const QWidget* widget;
    QString descricao;
    QRect regiao; // in the widget's coordinates
};

// Every text the widget shows, with the region where it is painted.
QList<Texto> TextosDe(const QWidget* w)
{
    const QString nome = w->objectName();
    if (const auto* rotulo = qobject_cast<const QLabel*>(w)) {
        if (rotulo->text().isEmpty())
            return {};
        return {{w, nome,
                 CaixaDoTexto(w, rotulo->text(), rotulo->alignment(), rotulo->contentsRect())}};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        if (edit->text().isEmpty())
            return {};
        // The text starts two pixels inside the frame, as QLineEdit lays it out.
        const int moldura =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                : 0;
        const QRect dentro = edit->rect().adjusted(moldura + 2, moldura, -moldura, -moldura);
        const QString dono = qobject_cast<const QAbstractSpinBox*>(w->parentWidget())
                                 ? w->parentWidget()->objectName()
                                 : nome;
        return {{w, dono, CaixaDoTexto(w, edit->text(), Qt::AlignLeft | Qt::AlignVCenter, dentro)}};
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
        return {{w, nome, memo->viewport()->geometry()}};
    }
    if (const auto* caixa = qobject_cast<const QCheckBox*>(w)) {
        QStyleOptionButton opcao;
        opcao.initFrom(caixa);
        const QRect conteudo =
            caixa->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcao, caixa);
        return {{w, nome,
                 CaixaDoTexto(w, caixa->text(), Qt::AlignLeft | Qt::AlignVCenter,
                              conteudo.adjusted(1, 0, 0, 0))}};
    }
    if (const auto* botao = qobject_cast<const QPushButton*>(w)) {
        return {{w, nome, CaixaDoTexto(w, botao->text(), Qt::AlignCenter, botao->rect())}};
    }
    if (const auto* abas = qobject_cast<const QTabBar*>(w)) {
        QList<Texto> textos;
        for (int i = 0; i < abas->count(); ++i)
            textos.append({w, abas->tabText(i),
                           CaixaDoTexto(w, abas->tabText(i), Qt::AlignCenter,
                                        abas->tabRect(i).adjusted(2, 2, -2, -2))});
        return textos;
    }
    return {};
}

// The dark colour scheme that qt6ct ships ("darker"), as a desktop would set it.
QPalette PaletaEscura()
{
    // Roles in QPalette::ColorRole order, WindowText to PlaceholderText.
    static const char* const ativas[] = {
        "#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
        "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
        "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
    static const char* const desabilitadas[] = {
        "#808080", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#808080",
        "#ffffff", "#808080", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#808080",
        "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
    QPalette paleta;
    for (int papel = 0; papel < QPalette::NColorRoles; ++papel) {
        const auto r = static_cast<QPalette::ColorRole>(papel);
        if (r == QPalette::NoRole)
            continue;
        const QColor ativa(QString::fromLatin1(ativas[papel]));
        paleta.setColor(QPalette::Active, r, ativa);
        paleta.setColor(QPalette::Inactive, r, ativa);
        paleta.setColor(QPalette::Disabled, r, QColor(QString::fromLatin1(desabilitadas[papel])));
    }
    return paleta;
}

// Texts: WCAG's 4.5:1. Spinner arrows: its 3:1 for the graphics that operate
// a control. Bevels and rules only group and separate, and Fusion's own
// highlight fades into its near-white pages: one of their edges standing out
// 2:1 from the face keeps them visible.
constexpr double kTexto = 4.5;
constexpr double kSeta = 3.0;
constexpr double kBisel = 2.0;

// Checks what the window `janela` paints now, in the image `imagem` of it.
void ConferirContrastes(const QWidget* janela, const QImage& imagem)
{
    for (const QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QRect lugar(w->mapTo(janela, QPoint(0, 0)), w->size());
        // A disabled control's text is greyed on purpose and exempt, as in WCAG.
        if (w->isEnabled()) {
            for (const Texto& t : TextosDe(w)) {
                const Medida m = Medir(imagem, t.regiao.translated(lugar.topLeft()));
                EXPECT_GE(m.contraste, kTexto)
                    << t.descricao.toStdString() << ": " << Cor(m.frente) << " on " << Cor(m.fundo);
            }
        }
        if (const auto* ajuste = qobject_cast<const AjusteNumerico*>(w)) {
            const bool vertical = ajuste->width() < ajuste->height() - 2;
            const QRect metades[] = {
                vertical ? QRect(0, 0, w->width(), w->height() / 2)
                         : QRect(0, 0, w->width() / 2, w->height()),
                vertical ? QRect(0, w->height() / 2, w->width(), w->height() - w->height() / 2)
                         : QRect(w->width() / 2, 0, w->width() - w->width() / 2, w->height())};
            for (const QRect& metade : metades) {
                const Medida m =
                    Medir(imagem, metade.adjusted(2, 2, -2, -2).translated(lugar.topLeft()));
                EXPECT_GE(m.contraste, kSeta) << w->objectName().toStdString() << ": arrow "
                                              << Cor(m.frente) << " on " << Cor(m.fundo);
            }
        }
        const auto* moldura = qobject_cast<const QFrame*>(w);
        const bool painel = dynamic_cast<const PainelChanfrado*>(w) != nullptr;
        if (painel || (moldura && moldura->frameShape() == QFrame::HLine)) {
            // The face is what stands beside the top edge, inside the panel
            // or above the rule; the edges are the outer rows.
            const QRgb face =
                imagem.pixel(lugar.center().x(), painel ? lugar.top() + 2 : lugar.top() - 1);
            double maior = 1.0;
            for (int y : {lugar.top(), lugar.top() + 1, lugar.bottom() - 1, lugar.bottom()})
                maior = std::max(maior, Contraste(imagem.pixel(lugar.center().x(), y), face));
            EXPECT_GE(maior, kBisel) << w->objectName().toStdString() << ": bevel on " << Cor(face);
        }
    }
}

enum class Tema { Claro, Escuro };

struct Caso {
    const char* nome;
    Tema inicial; // the palette the program starts with
    Tema final;   // the one the desktop switches to while it runs
};

class TemaDeCores : public JanelaDeTeste, public ::testing::WithParamInterface<Caso> {
  protected:
    void SetUp() override {}
    void TearDown() override { MudarPaleta(original_); }

    static QPalette Paleta(Tema tema)
    {
        return tema == Tema::Escuro ? PaletaEscura() : QApplication::style()->standardPalette();
    }

    // Widgets learn of a new application palette through posted events.
    static void MudarPaleta(const QPalette& paleta)
    {
        QApplication::setPalette(paleta);
        QApplication::processEvents();
    }

    // A window with every result written, under the case's palettes.
    void Montar()
    {
        MudarPaleta(Paleta(GetParam().inicial));
        NovaJanela();
        Mostrar();
        Tique();
        for (const auto& [nome, texto] : {std::pair{"FatorValor1", "2"},
                                          {"DistaValor1", "10"},
                                          {"FatorValor2", "2"},
                                          {"TempoTotalReal2d", "3"},
                                          {"DistaValor3", "5"},
                                          {"DistaValorAL", "4,2"}})
            Escrever(QString::fromLatin1(nome), texto);
        MudarPaleta(Paleta(GetParam().final));
    }

    const QPalette original_ = QApplication::palette();
};

TEST_P(TemaDeCores, EveryPageKeepsItsTextsReadableAndItsBevelsVisible)
{
    Montar();
    EmCadaPagina([this] { ConferirContrastes(janela_.get(), janela_->grab().toImage()); });
}

TEST_P(TemaDeCores, TheDateDialogKeepsItsTextsReadable)
{
    Montar();
    bool aberto = false;
    AoAbrirDialogo([&](TDialogoData* dialogo) {
        aberto = true;
        // It opens with the entry selected, drawn in the desktop's own
        // selection colours; the dialog's colours are those of the text.
        dialogo->EditData->deselect();
        ConferirContrastes(dialogo, dialogo->grab().toImage());
        dialogo->reject();
    });
    janela_->Dialogo()->TextoData = QStringLiteral("60448,551");
    janela_->Dialogo()->exec();
    EXPECT_TRUE(aberto);
}

INSTANTIATE_TEST_SUITE_P(Paletas, TemaDeCores,
                         ::testing::Values(Caso{"Claro", Tema::Claro, Tema::Claro},
                                           Caso{"Escuro", Tema::Escuro, Tema::Escuro},
                                           Caso{"ClaroParaEscuro", Tema::Claro, Tema::Escuro},
                                           Caso{"EscuroParaClaro", Tema::Escuro, Tema::Claro}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
