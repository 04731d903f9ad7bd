// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The page "Dobra Espacial": the FDT, FTD and DTF sub-pages and the help text.
// TAplicativo: MontarPaginaDobra, MontarPaginaDobraFDT, MontarBlocoDeTempo,
//     MontarSubPaginaDeTempo, MontarPaginaDobraFTD, MontarPaginaDobraDTF, MontarPaginaDobraAjuda
#include "mainwindow/layout_controls.h"
#include "mainwindow/main_window.h"
#include "widgets/accessibility.h"
#include "widgets/spinner.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Janelas {

using Layout::Ajuste;
using Layout::Entrada;
using Layout::Resultado;
using Layout::RotuloDeCampo;
using Layout::RotuloDeUnidade;

namespace {

// The help memo's lines; the trailing blanks belong to them.
const char* const kAjuda[] = {
    "Entre com os parâmetros:",
    "",
    "F = Fator de dobra.",
    "D = Distância.",
    "T = Tempo.",
    "",
    "Nos modos de cálculo FDT, FTD e DTF os ",
    "dois primeiros índices correspondem aos ",
    "parâmetros independentes, e o terceiro ao ",
    "parâmetro calculado.",
    "",
    "ATENÇÃO:",
    "",
    "É importante salientar que nos modos FDT e ",
    "FTD os cálculos são formalmente exatos, os ",
    "erros sendo devidos as limitações numéricas ",
    "da linguagem utilizada no programa. Por outro ",
    "lado, o modo DTF é aproximado, sendo a ",
    "aproximação satisfatória para fatores de ",
    "dobra inferiores a 9,6.",
};

// What a warp sub-page's factor or distance field says and takes: its
// label, its hint (which names it), and its adjuster's range and hint.
enum class Grandeza { Fator, Distancia };
// Holds what the sub-pages repeat for a quantity, so that a factor or a distance reads the same
// whether it is typed in or computed.
struct DadosDaGrandeza {
    QString rotulo;
    int xRotulo, larguraRotulo; // the label's right edge stays at 85
    QString dica;
    int maximo; // of its adjuster, from 1
    QString dicaAjuste;
};
// Returns a reference to a static built on first use, so callers may keep it. Whatever is not
// Fator gets the distance's data; a third Grandeza would need its own case here.
const DadosDaGrandeza& Dados(Grandeza grandeza)
{
    // The x and the width go together: 11 + 74 and 18 + 67 both give 85. Change one and the other
    // must follow, or the title leaves the column shared with "Tempo:" at 49 + 36.
    static const DadosDaGrandeza fator{
        QStringLiteral("Fator de Dobra:"), 11, 74,
        QStringLiteral("Fator de Dobra"),  10, QStringLiteral("Ajuste do fator de dobra")};
    static const DadosDaGrandeza distancia{
        QStringLiteral("Distância (a.l):"),      18,    67,
        QStringLiteral("Distância em Anos-Luz"), 32767, QStringLiteral("Ajuste da distância")};
    return grandeza == Grandeza::Fator ? fator : distancia;
}

// The time inputs of FTD and DTF, one row each: years, days, hours, minutes.
struct CampoDeTempo {
    char letra; // ends the names of the row's controls
    // The texts of this struct are read with fromLatin1, so they have to stay plain ASCII; an
    // accented letter stored as UTF-8 would show as two wrong characters.
    const char* texto;
    const char* dica;
    const char* dicaAjuste;
    const char* unidade;
    int larguraUnidade;
};
// The order fixes the rows from top to bottom and must match the member table in
// MontarBlocoDeTempo. The starting text, 1 for the years and 0 for the others, is repeated there
// as the adjuster's position, so the two have to change together.
constexpr CampoDeTempo kCamposDeTempo[4] = {
    {'a', "1", "Anos", "Ajuste dos anos", "Ano(s)", 30},
    {'d', "0", "Dias", "Ajuste dos dias", "Dia(s)", 27},
    {'h', "0", "Horas", "Ajuste das horas", "Hora(s)", 34},
    {'m', "0", "Minutos", "Ajuste dos minutos", "Minuto(s)", 43},
};

// The page has no parent until addTab gives it to the tab widget. Tabs appear in the order of the
// calls, so a page's index depends on when it is made.
QWidget* SubPagina(QTabWidget* paginas, const char* nome, const QString& aba, const QString& dica)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QString::fromLatin1(nome));
    pagina->setToolTip(dica);
    pagina->setAccessibleName(aba);
    paginas->addTab(pagina, aba);
    return pagina;
}

} // namespace

// Needs PaginaDobra to exist without a layout, since one is installed on it here. The four pages
// are created first and filled afterwards, because each filling method puts its background panel
// on a page member that must already be set.
void TAplicativo::MontarPaginaDobra()
{
    PaginaDobraPaginas = new QTabWidget(PaginaDobra);
    PaginaDobraPaginas->setObjectName(QStringLiteral("PaginaDobraPaginas"));
    PaginaDobraPaginas->setToolTip(QStringLiteral("Entre com: Fator, Distância & Tempo"));
    PaginaDobraPaginas->setTabPosition(QTabWidget::North);
    PaginaDobraPaginas->setDocumentMode(true); // flat tabs
    // No arrows appear when the tabs outgrow the row, so a longer caption or another page has to
    // fit beside the rest.
    PaginaDobraPaginas->setUsesScrollButtons(false);
    auto* preencher = new QVBoxLayout(PaginaDobra);
    preencher->setContentsMargins(0, 0, 0, 0);
    preencher->addWidget(PaginaDobraPaginas);

    PaginaDobraPagina1 = SubPagina(PaginaDobraPaginas, "PaginaDobraPagina1", QStringLiteral("FDT"),
                                   QStringLiteral("Fator-Distância -> Tempo"));
    PaginaDobraPagina2 = SubPagina(PaginaDobraPaginas, "PaginaDobraPagina2", QStringLiteral("FTD"),
                                   QStringLiteral("Fator-Tempo -> Distância"));
    PaginaDobraPagina3 = SubPagina(PaginaDobraPaginas, "PaginaDobraPagina3", QStringLiteral("DTF"),
                                   QStringLiteral("Distância-Tempo -> Fator"));
    PaginaDobraPagina4 =
        SubPagina(PaginaDobraPaginas, "PaginaDobraPagina4", QStringLiteral("Ajuda"), QString());

    MontarPaginaDobraFDT();
    MontarPaginaDobraFTD();
    MontarPaginaDobraDTF();
    MontarPaginaDobraAjuda();
}

// Written out by hand instead of going through MontarSubPaginaDeTempo, because this page has two
// inputs, three results and no block of time fields. The rows are 25 pixels apart within each
// group: 16 and 41 for the inputs, then 86, 111 and 136 for the results.
void TAplicativo::MontarPaginaDobraFDT()
{
    FundoDobra1 = Layout::PainelDeFundo(PaginaDobraPagina1, "FundoDobra1");
    QWidget* p = FundoDobra1;
    const DadosDaGrandeza& fator = Dados(Grandeza::Fator);
    const DadosDaGrandeza& distancia = Dados(Grandeza::Distancia);
    FatorTitulo1 = RotuloDeCampo(p, "FatorTitulo1", fator.rotulo,
                                 {fator.xRotulo, 20, fator.larguraRotulo, 13});
    FatorValor1 = Entrada(p, "FatorValor1", QStringLiteral("1"), fator.dica, {88, 16, 112, 21});
    // With the factor's data the adjuster runs from 1 to 10, while the distance's one below goes
    // up to 32767.
    FatorAjuste1 = Ajuste(p, "FatorAjuste1", Qt::Vertical, FatorValor1, 1, fator.maximo, 1,
                          fator.dicaAjuste, {200, 16, 16, 21});
    DistanciaTitulo1 = RotuloDeCampo(p, "DistanciaTitulo1", distancia.rotulo,
                                     {distancia.xRotulo, 45, distancia.larguraRotulo, 13});
    DistaValor1 = Entrada(p, "DistaValor1", QStringLiteral("1"), distancia.dica, {88, 41, 112, 21});
    DistanciaAjuste1 = Ajuste(p, "DistanciaAjuste1", Qt::Vertical, DistaValor1, 1, distancia.maximo,
                              1, distancia.dicaAjuste, {200, 41, 16, 21});
    Separador1 = Layout::Separador(p, "Separador1", {23, 73, 185, 3});
    TempoTitulo1 = RotuloDeCampo(p, "TempoTitulo1", QStringLiteral("Tempo:"), {49, 90, 36, 13});
    TempoTotalReal1 = Resultado(p, "TempoTotalReal1", QStringLiteral("Tempo total do percurso"),
                                {88, 86, 130, 21});
    // Stands beside the first speed only; the second one, a row lower, has no title of its own on
    // the page.
    VelocidadeTitulo1 =
        RotuloDeCampo(p, "VelocidadeTitulo1", QStringLiteral("Velocidade:"), {29, 115, 56, 13});
    VelocidadeMult1 =
        Resultado(p, "VelocidadeMult1", QStringLiteral("Velocidade (em múltiplos de \"c\")"),
                  {88, 111, 130, 21});
    // At 11 pixels the narrow font's middle dot of "·c" falls between two
    // pixel columns and, smoothed over both, reads as a dash: full hinting
    // puts it on the pixel grid.
    QFont pontoNaGrade = VelocidadeMult1->font();
    pontoNaGrade.setHintingPreference(QFont::PreferFullHinting);
    VelocidadeMult1->setFont(pontoNaGrade);
    VelocidadeReal1 =
        Resultado(p, "VelocidadeReal1", QStringLiteral("Velocidade (em km/s)"), {88, 136, 130, 21});
    Controles::Rotular(FatorTitulo1, FatorValor1);
    Controles::Rotular(DistanciaTitulo1, DistaValor1);
    Controles::Rotular(TempoTitulo1, TempoTotalReal1);
    // One label for both speeds: each is named by its hint, which gives the unit.
    Controles::Rotular(VelocidadeTitulo1, VelocidadeMult1, VelocidadeMult1->toolTip());
    VelocidadeReal1->setAccessibleName(VelocidadeReal1->toolTip());
}

// Builds the four rows of time inputs for sub-page 2 or 3 and stores each widget in its own
// member. The members have separate names, so tables of pointers to members let one loop fill
// them. No other number is valid, because subPagina - 2 indexes tables of two entries.
void TAplicativo::MontarBlocoDeTempo(QWidget* pai, int subPagina)
{
    // The members of sub-page n's block: TempoTitulo<n>, then per row
    // TempoTotalReal<n><u>, TempoAjuste<n><u> and TempoTitulo<n><u> for the
    // unit's letter u, and Separador<n> below.
    struct Linha {
        // These name a member without an object; this->* joins them to the window when a widget is
        // stored.
        QLineEdit* TAplicativo::*edit;
        AjusteNumerico* TAplicativo::*ajuste;
        QLabel* TAplicativo::*unidade;
    };
    using T = TAplicativo;
    // The first index is the sub-page, the second the row, in the order a, d, h, m of
    // kCamposDeTempo. The members of a column share one type, so a swapped entry would still
    // compile and would put, say, the hours field in the minutes member.
    static const Linha linhas[2][4] = {
        {{&T::TempoTotalReal2a, &T::TempoAjuste2a, &T::TempoTitulo2a},
         {&T::TempoTotalReal2d, &T::TempoAjuste2d, &T::TempoTitulo2d},
         {&T::TempoTotalReal2h, &T::TempoAjuste2h, &T::TempoTitulo2h},
         {&T::TempoTotalReal2m, &T::TempoAjuste2m, &T::TempoTitulo2m}},
        {{&T::TempoTotalReal3a, &T::TempoAjuste3a, &T::TempoTitulo3a},
         {&T::TempoTotalReal3d, &T::TempoAjuste3d, &T::TempoTitulo3d},
         {&T::TempoTotalReal3h, &T::TempoAjuste3h, &T::TempoTitulo3h},
         {&T::TempoTotalReal3m, &T::TempoAjuste3m, &T::TempoTitulo3m}}};
    static QLabel* T::*const titulos[2] = {&T::TempoTitulo2, &T::TempoTitulo3};
    static QFrame* T::*const separadores[2] = {&T::Separador2, &T::Separador3};
    // Sub-page 2 uses index 0 and sub-page 3 index 1.
    const int bloco = subPagina - 2;
    const QByteArray n = QByteArray::number(subPagina);

    // The temporary byte array lives until the end of the whole call, and the factory turns the
    // name into a QString, so the pointer is not used after that.
    QLabel* titulo = RotuloDeCampo(pai, QByteArray("TempoTitulo" + n).constData(),
                                   QStringLiteral("Tempo:"), {49, 45, 36, 13});
    this->*titulos[bloco] = titulo;
    for (int i = 0; i < 4; ++i) {
        const CampoDeTempo& campo = kCamposDeTempo[i];
        // For sub-page 2 and the hours this is "2h", which gives the names TempoTotalReal2h,
        // TempoAjuste2h and TempoTitulo2h, the same as the members.
        const QByteArray sufixo = n + campo.letra;
        // Gives 41, 61, 81 and 101. The fields are 21 high, so neighbours share one pixel row, and
        // the last one ends at 122, above the separator at 128.
        const int y = 41 + 20 * i;
        const QString dica = QString::fromLatin1(campo.dica);
        QLineEdit* edit = Entrada(pai, QByteArray("TempoTotalReal" + sufixo).constData(),
                                  QString::fromLatin1(campo.texto), dica, {88, y, 50, 21});
        // Unlike the factor and distance adjusters, this one lies on its side and starts from 0,
        // so a unit can be left out of the total.
        AjusteNumerico* ajuste =
            Ajuste(pai, QByteArray("TempoAjuste" + sufixo).constData(), Qt::Horizontal, edit, 0,
                   999, i == 0 ? 1 : 0, QString::fromLatin1(campo.dicaAjuste), {138, y, 20, 21});
        QLabel* unidade = RotuloDeUnidade(pai, QByteArray("TempoTitulo" + sufixo).constData(),
                                          QString::fromLatin1(campo.unidade),
                                          {160, y + 4, campo.larguraUnidade, 13});
        // Named by the hint: "Anos" says the unit better than "Ano(s)".
        Controles::Rotular(unidade, edit, dica);
        this->*linhas[bloco][i].edit = edit;
        this->*linhas[bloco][i].ajuste = ajuste;
        this->*linhas[bloco][i].unidade = unidade;
    }
    // One title serves all four rows, so it is tied to the first, the years field. That member is
    // only set inside the loop, which is why this comes after it.
    titulo->setBuddy(this->*linhas[bloco][0].edit);
    this->*separadores[bloco] =
        Layout::Separador(pai, QByteArray("Separador" + n).constData(), {23, 128, 185, 3});
}

// A time sub-page: a factor or a distance typed at the top, the time block
// below it, and the other of the two computed at the bottom.
struct TAplicativo::SubPaginaDeTempo {
    // One quantity on the page: which one it is, and the member and object name of its label and
    // of its field. The same shape describes the input and the result.
    struct Campo {
        Grandeza grandeza;
        QLabel* TAplicativo::*titulo;
        const char* nomeTitulo;
        QLineEdit* TAplicativo::*valor;
        const char* nomeValor;
    };
    int numero; // 2: FTD, 3: DTF, as in the names of its controls
    // The page is the one member that is read and so must be set beforehand; the other pointers
    // say where the new widgets are to be stored.
    QWidget* TAplicativo::*pagina;
    QFrame* TAplicativo::*fundo;
    const char* nomeFundo;
    Campo entrada;
    AjusteNumerico* TAplicativo::*ajuste;
    const char* nomeAjuste;
    Campo resultado;
};

// Turns a description into a page: panel, input row, time block, result row. Qt's default Tab
// order follows creation, so building from top to bottom also makes Tab move from the input
// through the times to the result.
void TAplicativo::MontarSubPaginaDeTempo(const SubPaginaDeTempo& sub)
{
    QFrame* p = Layout::PainelDeFundo(this->*sub.pagina, sub.nomeFundo);
    this->*sub.fundo = p;

    const SubPaginaDeTempo::Campo& e = sub.entrada;
    const DadosDaGrandeza& de = Dados(e.grandeza);
    QLabel* tituloEntrada =
        RotuloDeCampo(p, e.nomeTitulo, de.rotulo, {de.xRotulo, 20, de.larguraRotulo, 13});
    QLineEdit* entrada = Entrada(p, e.nomeValor, QStringLiteral("1"), de.dica, {88, 16, 112, 21});
    this->*e.titulo = tituloEntrada;
    this->*e.valor = entrada;
    // The range follows the quantity typed in, not the page: 1 to 10 when the input is a factor, 1
    // to 32767 when it is a distance.
    this->*sub.ajuste = Ajuste(p, sub.nomeAjuste, Qt::Vertical, entrada, 1, de.maximo, 1,
                               de.dicaAjuste, {200, 16, 16, 21});

    // Takes up the space between the input, which ends at y = 37, and the result at 136. The panel
    // is passed as parent, so both methods count from the same corner.
    MontarBlocoDeTempo(p, sub.numero);

    const SubPaginaDeTempo::Campo& r = sub.resultado;
    const DadosDaGrandeza& dr = Dados(r.grandeza);
    QLabel* tituloResultado =
        RotuloDeCampo(p, r.nomeTitulo, dr.rotulo, {dr.xRotulo, 140, dr.larguraRotulo, 13});
    // Starts empty, while the input above starts at "1"; only its label and hint come from the
    // quantity's data, not the range.
    QLineEdit* resultado = Resultado(p, r.nomeValor, dr.dica, {88, 136, 130, 21});
    this->*r.titulo = tituloResultado;
    this->*r.valor = resultado;
    Controles::Rotular(tituloEntrada, entrada);
    Controles::Rotular(tituloResultado, resultado);
}

void TAplicativo::MontarPaginaDobraFTD()
{
    using T = TAplicativo;
    // The values fill SubPaginaDeTempo by position, so they must keep the order in which its
    // members are declared. Here the factor is typed in and the distance computed.
    MontarSubPaginaDeTempo(
        {2,
         &T::PaginaDobraPagina2,
         &T::FundoDobra2,
         "FundoDobra2",
         {Grandeza::Fator, &T::FatorTitulo2, "FatorTitulo2", &T::FatorValor2, "FatorValor2"},
         &T::FatorAjuste2,
         "FatorAjuste2",
         {Grandeza::Distancia, &T::DistanciaTitulo2, "DistanciaTitulo2", &T::DistaValor2,
          "DistaValor2"}});
}

// The distance is the input at the top, the factor the result below; the
// distance's adjuster keeps the name FatorAjuste3.
void TAplicativo::MontarPaginaDobraDTF()
{
    using T = TAplicativo;
    // The mirror image of the FTD page, with the two quantities exchanged. FatorAjuste3 therefore
    // runs from 1 to 32767, the distance's range, and not up to 10.
    MontarSubPaginaDeTempo(
        {3,
         &T::PaginaDobraPagina3,
         &T::FundoDobra3,
         "FundoDobra3",
         {Grandeza::Distancia, &T::DistanciaTitulo3, "DistanciaTitulo3", &T::DistaValor3,
          "DistaValor3"},
         &T::FatorAjuste3,
         "FatorAjuste3",
         {Grandeza::Fator, &T::FatorTitulo3, "FatorTitulo3", &T::FatorValor3, "FatorValor3"}});
}

// The memo fills the panel inside its bevels and border.
void TAplicativo::MontarPaginaDobraAjuda()
{
    // Kept in a local as well because Margem is asked of it below.
    PainelChanfrado* const fundoAjuda = Layout::PainelDeFundo(PaginaDobraPagina4, "FundoDobra4");
    FundoDobra4 = fundoAjuda;
    AjudaValor = new QPlainTextEdit(FundoDobra4);
    AjudaValor->setObjectName(QStringLiteral("AjudaValor"));
    AjudaValor->setReadOnly(true);
    AjudaValor->setAccessibleName(QStringLiteral("Ajuda"));
    AjudaValor->setFont(Layout::FonteEstreita());
    // With the bar always present, the width left for the text does not change with its length.
    // Lines too long for it wrap, since the horizontal bar is switched off.
    AjudaValor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AjudaValor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AjudaValor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QStringList linhas;
    // The help lines hold accented letters, so they are read as UTF-8, unlike the ASCII object
    // names. The join puts a line break between entries and none after the last; an empty entry
    // becomes a blank line.
    for (const char* linha : kAjuda)
        linhas << QString::fromUtf8(linha);
    AjudaValor->setPlainText(linhas.join(QLatin1Char('\n')));
    // This layout belongs to the panel, whereas the one from PainelDeFundo belongs to the page, so
    // the two do not clash. The margin comes from the panel itself, so the memo stays inside the
    // frame if the border width changes.
    auto* dentro = new QVBoxLayout(FundoDobra4);
    const int margem = fundoAjuda->Margem();
    dentro->setContentsMargins(margem, margem, margem, margem);
    dentro->addWidget(AjudaValor);
}

} // namespace Janelas
