// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "mainwindow/layout_controls.h"

#include "widgets/button_face.h"
#include "widgets/glyph_button.h"
#include "widgets/icons.h"
#include "widgets/spinner.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Janelas::Layout {

// Creates the child widgets of the main window's pages: labels, fields, adjusters, buttons, panels
// and separators. Each factory hands its widget to the given parent, which then owns it, sets the
// object name and, in nearly all cases, fixes the geometry by hand. The two label factories share
// NovoRotulo and LarguraDoTexto, so that the font is settled before the text is measured, and
// Resultado is an Entrada made read-only. PainelDeFundo differs in that a layout sizes its panel.
// AbasCompactas creates no widget but gives an existing tab bar a style of its own.
static QLabel* NovoRotulo(QWidget* pai, const char* nome, const QString& texto, bool negrito)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    if (negrito) {
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        rotulo->setFont(fonte);
    }
    return rotulo;
}

// Measures with the font the label has now, so any bold must be applied first, as NovoRotulo does;
// otherwise the width would come out too small.
static int LarguraDoTexto(const QLabel* rotulo)
{
    return QFontMetrics(rotulo->font()).horizontalAdvance(rotulo->text());
}

QLabel* RotuloDeCampo(QWidget* pai, const char* nome, const QString& texto, QRect lugar,
                      bool negrito)
{
    QLabel* rotulo = NovoRotulo(pai, nome, texto, negrito);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int largura = std::max(lugar.width(), LarguraDoTexto(rotulo));
    // QRect::right() is x + width - 1, hence the + 1 to get the edge itself. For {18, 38, 67, 13}
    // the edge is 85; a text 75 pixels wide then starts at x = 10 and still ends at 85.
    rotulo->setGeometry(lugar.right() + 1 - largura, lugar.y(), largura, lugar.height());
    return rotulo;
}

QLabel* RotuloDeUnidade(QWidget* pai, const char* nome, const QString& texto, QRect lugar)
{
    QLabel* rotulo = NovoRotulo(pai, nome, texto, false);
    rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Extra width goes to the right only, so a long unit can reach beyond lugar but its start
    // never moves.
    rotulo->setGeometry(lugar.x(), lugar.y(), std::max(lugar.width(), LarguraDoTexto(rotulo)),
                        lugar.height());
    return rotulo;
}

QLineEdit* Entrada(QWidget* pai, const char* nome, const QString& texto, const QString& dica,
                   QRect lugar)
{
    auto* edit = new QLineEdit(texto, pai);
    edit->setObjectName(QString::fromLatin1(nome));
    edit->setToolTip(dica);
    edit->setGeometry(lugar);
    return edit;
}

QLineEdit* Resultado(QWidget* pai, const char* nome, const QString& dica, QRect lugar,
                     const QFont& fonte)
{
    QLineEdit* edit = Entrada(pai, nome, QString(), dica, lugar);
    edit->setReadOnly(true);
    edit->setFont(fonte);
    Controles::FundoDeFace(edit);
    return edit;
}

AjusteNumerico* Ajuste(QWidget* pai, const char* nome, Qt::Orientation orientacao, QLineEdit* edit,
                       int minimo, int maximo, int posicao, const QString& dica, QRect lugar)
{
    auto* ajuste = new AjusteNumerico(orientacao, pai);
    ajuste->setObjectName(QString::fromLatin1(nome));
    ajuste->setToolTip(dica);
    ajuste->setAccessibleName(dica);
    // The range comes before the position, and both before the edit is attached, so the edit is
    // associated with an adjuster that already stands at its starting value.
    ajuste->DefinirIntervalo(minimo, maximo);
    ajuste->DefinirPosicao(posicao);
    ajuste->Associar(edit);
    ajuste->setGeometry(lugar);
    return ajuste;
}

QToolButton* BotaoRapido(QWidget* pai, const char* nome, const QString& glifo, const QString& dica,
                         QRect lugar, bool habilitado)
{
    auto* botao = new Controles::BotaoDeGlifo(pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setIcon(Controles::Glifo(glifo));
    botao->setIconSize(QSize(16, 16));
    botao->setToolTip(dica);
    botao->setAccessibleName(dica); // a glyph alone says nothing to a screen reader
    botao->setEnabled(habilitado);
    botao->setGeometry(lugar);
    return botao;
}

PainelChanfrado* Painel(QWidget* pai, const char* nome, PainelChanfrado::Chanfro externo,
                        PainelChanfrado::Chanfro interno, int borda, QRect lugar)
{
    auto* painel = new PainelChanfrado(externo, interno, borda, pai);
    painel->setObjectName(QString::fromLatin1(nome));
    painel->setGeometry(lugar);
    return painel;
}

PainelChanfrado* PainelDeFundo(QWidget* pai, const char* nome)
{
    using C = PainelChanfrado::Chanfro;
    auto* painel = new PainelChanfrado(C::Elevado, C::Rebaixado, 4, pai);
    painel->setObjectName(QString::fromLatin1(nome));
    // The layout installs itself on pai, and a widget holds only one, so pai must not have a
    // layout yet. With zero margins the panel covers the whole parent and follows its size, which
    // is why no rectangle is asked for.
    auto* disposicao = new QVBoxLayout(pai);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    disposicao->addWidget(painel);
    return painel;
}

QFrame* Separador(QWidget* pai, const char* nome, QRect lugar)
{
    auto* linha = new QFrame(pai);
    linha->setObjectName(QString::fromLatin1(nome));
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    linha->setGeometry(lugar);
    return linha;
}

namespace {

// Changes a single metric, the horizontal space a tab adds around its caption; the rest goes on to
// the base style.
class EstiloDeAbasCompactas : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metrica, const QStyleOption* opcao,
                    const QWidget* widget) const override
    {
        if (metrica == PM_TabBarTabHSpace)
            return 10;
        return QProxyStyle::pixelMetric(metrica, opcao, widget);
    }
};

// A fresh copy of the application's style, without the proxies a platform
// theme (qt6ct's, say) wraps around it. Stacked on such a proxy, the compact
// padding would size the tabs while the style underneath, which answers to
// that proxy, laid the caption out with its own wider padding and cut it on
// both sides.
QStyle* EstiloSemProxies()
{
    const QStyle* estilo = QApplication::style();
    // Peels off nested proxies one by one: a proxy around a proxy around Fusion ends at Fusion.
    // The cast gives null at the first style that is not a proxy, and that ends the loop.
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(estilo))
        estilo = proxy->baseStyle();
    // A new instance is needed because QProxyStyle takes ownership of the style it is given, and
    // the application's own style must stay with the application.
    return QStyleFactory::create(estilo->name()); // none: QProxyStyle picks one
}

} // namespace

void AbasCompactas(QTabBar* abas)
{
    auto* estilo = new EstiloDeAbasCompactas(EstiloSemProxies());
    // QWidget::setStyle does not take ownership, so the tab bar is made the parent and deletes the
    // style, and with it the base style, when it goes.
    estilo->setParent(abas);
    abas->setStyle(estilo);
}

} // namespace Janelas::Layout
