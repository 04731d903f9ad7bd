// The page "Dobra Espacial": the FDT, FTD and DTF sub-pages and the help text.
#include "mainwindow/layout_controls.h"
#include "mainwindow/main_window.h"
#include "platform/accessibility.h"
#include "platform/spinner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Janelas {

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

void TAplicativo::MontarPaginaDobra()
{
    using Layout::Ajuste;
    using Layout::Entrada;
    using Layout::Resultado;
    using Layout::RotuloDeCampo;
    using Layout::RotuloDeUnidade;
    const QString fatorDeDobra = QStringLiteral("Fator de Dobra");
    const QString distanciaAL = QStringLiteral("Distância em Anos-Luz");

    PaginaDobraPaginas = new QTabWidget(PaginaDobra);
    PaginaDobraPaginas->setObjectName(QStringLiteral("PaginaDobraPaginas"));
    PaginaDobraPaginas->setToolTip(QStringLiteral("Entre com: Fator, Distância & Tempo"));
    PaginaDobraPaginas->setTabPosition(QTabWidget::North);
    PaginaDobraPaginas->setDocumentMode(true); // flat tabs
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

    // FDT
    FundoDobra1 = Layout::PainelDeFundo(PaginaDobraPagina1, "FundoDobra1");
    QWidget* p = FundoDobra1;
    FatorTitulo1 =
        RotuloDeCampo(p, "FatorTitulo1", QStringLiteral("Fator de Dobra:"), {11, 20, 74, 13});
    FatorValor1 = Entrada(p, "FatorValor1", QStringLiteral("1"), fatorDeDobra, {88, 16, 112, 21});
    FatorAjuste1 = Ajuste(p, "FatorAjuste1", Qt::Vertical, FatorValor1, 1, 10, 1,
                          QStringLiteral("Ajuste do fator de dobra"), {200, 16, 16, 21});
    DistanciaTitulo1 =
        RotuloDeCampo(p, "DistanciaTitulo1", QStringLiteral("Distância (a.l):"), {18, 45, 67, 13});
    DistaValor1 = Entrada(p, "DistaValor1", QStringLiteral("1"), distanciaAL, {88, 41, 112, 21});
    DistanciaAjuste1 = Ajuste(p, "DistanciaAjuste1", Qt::Vertical, DistaValor1, 1, 32767, 1,
                              QStringLiteral("Ajuste da distância"), {200, 41, 16, 21});
    Separador1 = Layout::Separador(p, "Separador1", {23, 73, 185, 3});
    TempoTitulo1 = RotuloDeCampo(p, "TempoTitulo1", QStringLiteral("Tempo:"), {49, 90, 36, 13});
    TempoTotalReal1 = Resultado(p, "TempoTotalReal1", QStringLiteral("Tempo total do percurso"),
                                {88, 86, 130, 21});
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
    Plataforma::Rotular(FatorTitulo1, FatorValor1);
    Plataforma::Rotular(DistanciaTitulo1, DistaValor1);
    Plataforma::Rotular(TempoTitulo1, TempoTotalReal1);
    // One label for both speeds: each is named by its hint, which gives the unit.
    Plataforma::Rotular(VelocidadeTitulo1, VelocidadeMult1, VelocidadeMult1->toolTip());
    VelocidadeReal1->setAccessibleName(VelocidadeReal1->toolTip());

    // The time inputs of FTD and DTF: years, days, hours and minutes.
    struct CamposDeTempo {
        QLineEdit** edit;
        AjusteNumerico** ajuste;
        QLabel** unidade;
    };
    auto montarTempo = [&](QWidget* pai, const char* const nomes[12], CamposDeTempo campos[4]) {
        static const char* const textos[4] = {"1", "0", "0", "0"};
        static const char* const dicas[4] = {"Anos", "Dias", "Horas", "Minutos"};
        static const char* const dicasAjuste[4] = {"Ajuste dos anos", "Ajuste dos dias",
                                                   "Ajuste das horas", "Ajuste dos minutos"};
        static const char* const unidades[4] = {"Ano(s)", "Dia(s)", "Hora(s)", "Minuto(s)"};
        static const int largurasUnidade[4] = {30, 27, 34, 43};
        for (int i = 0; i < 4; ++i) {
            const int y = 41 + 20 * i;
            *campos[i].edit = Entrada(pai, nomes[3 * i], QString::fromLatin1(textos[i]),
                                      QString::fromLatin1(dicas[i]), {88, y, 50, 21});
            *campos[i].ajuste =
                Ajuste(pai, nomes[3 * i + 1], Qt::Horizontal, *campos[i].edit, 0, 999,
                       i == 0 ? 1 : 0, QString::fromLatin1(dicasAjuste[i]), {138, y, 20, 21});
            *campos[i].unidade =
                RotuloDeUnidade(pai, nomes[3 * i + 2], QString::fromLatin1(unidades[i]),
                                {160, y + 4, largurasUnidade[i], 13});
            // Named by the hint: "Anos" says the unit better than "Ano(s)".
            Plataforma::Rotular(*campos[i].unidade, *campos[i].edit, QString::fromLatin1(dicas[i]));
        }
    };

    // FTD
    FundoDobra2 = Layout::PainelDeFundo(PaginaDobraPagina2, "FundoDobra2");
    p = FundoDobra2;
    FatorTitulo2 =
        RotuloDeCampo(p, "FatorTitulo2", QStringLiteral("Fator de Dobra:"), {11, 20, 74, 13});
    FatorValor2 = Entrada(p, "FatorValor2", QStringLiteral("1"), fatorDeDobra, {88, 16, 112, 21});
    FatorAjuste2 = Ajuste(p, "FatorAjuste2", Qt::Vertical, FatorValor2, 1, 10, 1,
                          QStringLiteral("Ajuste do fator de dobra"), {200, 16, 16, 21});
    TempoTitulo2 = RotuloDeCampo(p, "TempoTitulo2", QStringLiteral("Tempo:"), {49, 45, 36, 13});
    {
        static const char* const nomes[12] = {"TempoTotalReal2a", "TempoAjuste2a", "TempoTitulo2a",
                                              "TempoTotalReal2d", "TempoAjuste2d", "TempoTitulo2d",
                                              "TempoTotalReal2h", "TempoAjuste2h", "TempoTitulo2h",
                                              "TempoTotalReal2m", "TempoAjuste2m", "TempoTitulo2m"};
        CamposDeTempo campos[4] = {{&TempoTotalReal2a, &TempoAjuste2a, &TempoTitulo2a},
                                   {&TempoTotalReal2d, &TempoAjuste2d, &TempoTitulo2d},
                                   {&TempoTotalReal2h, &TempoAjuste2h, &TempoTitulo2h},
                                   {&TempoTotalReal2m, &TempoAjuste2m, &TempoTitulo2m}};
        montarTempo(p, nomes, campos);
    }
    TempoTitulo2->setBuddy(TempoTotalReal2a);
    Separador2 = Layout::Separador(p, "Separador2", {23, 128, 185, 3});
    DistanciaTitulo2 =
        RotuloDeCampo(p, "DistanciaTitulo2", QStringLiteral("Distância (a.l):"), {18, 140, 67, 13});
    DistaValor2 = Resultado(p, "DistaValor2", distanciaAL, {88, 136, 130, 21});
    Plataforma::Rotular(FatorTitulo2, FatorValor2);
    Plataforma::Rotular(DistanciaTitulo2, DistaValor2);

    // DTF: the distance is the input at the top, the factor the result below.
    FundoDobra3 = Layout::PainelDeFundo(PaginaDobraPagina3, "FundoDobra3");
    p = FundoDobra3;
    DistanciaTitulo3 =
        RotuloDeCampo(p, "DistanciaTitulo3", QStringLiteral("Distância (a.l):"), {18, 20, 67, 13});
    DistaValor3 = Entrada(p, "DistaValor3", QStringLiteral("1"), distanciaAL, {88, 16, 112, 21});
    FatorAjuste3 = Ajuste(p, "FatorAjuste3", Qt::Vertical, DistaValor3, 1, 32767, 1,
                          QStringLiteral("Ajuste da distância"), {200, 16, 16, 21});
    TempoTitulo3 = RotuloDeCampo(p, "TempoTitulo3", QStringLiteral("Tempo:"), {49, 45, 36, 13});
    {
        static const char* const nomes[12] = {"TempoTotalReal3a", "TempoAjuste3a", "TempoTitulo3a",
                                              "TempoTotalReal3d", "TempoAjuste3d", "TempoTitulo3d",
                                              "TempoTotalReal3h", "TempoAjuste3h", "TempoTitulo3h",
                                              "TempoTotalReal3m", "TempoAjuste3m", "TempoTitulo3m"};
        CamposDeTempo campos[4] = {{&TempoTotalReal3a, &TempoAjuste3a, &TempoTitulo3a},
                                   {&TempoTotalReal3d, &TempoAjuste3d, &TempoTitulo3d},
                                   {&TempoTotalReal3h, &TempoAjuste3h, &TempoTitulo3h},
                                   {&TempoTotalReal3m, &TempoAjuste3m, &TempoTitulo3m}};
        montarTempo(p, nomes, campos);
    }
    TempoTitulo3->setBuddy(TempoTotalReal3a);
    Separador3 = Layout::Separador(p, "Separador3", {23, 128, 185, 3});
    FatorTitulo3 =
        RotuloDeCampo(p, "FatorTitulo3", QStringLiteral("Fator de Dobra:"), {11, 140, 74, 13});
    FatorValor3 = Resultado(p, "FatorValor3", fatorDeDobra, {88, 136, 130, 21});
    Plataforma::Rotular(DistanciaTitulo3, DistaValor3);
    Plataforma::Rotular(FatorTitulo3, FatorValor3);

    // Ajuda: the memo fills the panel inside its bevels and border.
    PainelChanfrado* const fundoAjuda = Layout::PainelDeFundo(PaginaDobraPagina4, "FundoDobra4");
    FundoDobra4 = fundoAjuda;
    AjudaValor = new QPlainTextEdit(FundoDobra4);
    AjudaValor->setObjectName(QStringLiteral("AjudaValor"));
    AjudaValor->setReadOnly(true);
    AjudaValor->setAccessibleName(QStringLiteral("Ajuda"));
    AjudaValor->setFont(Layout::FonteEstreita());
    AjudaValor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AjudaValor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AjudaValor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QStringList linhas;
    for (const char* linha : kAjuda)
        linhas << QString::fromUtf8(linha);
    AjudaValor->setPlainText(linhas.join(QLatin1Char('\n')));
    auto* dentro = new QVBoxLayout(FundoDobra4);
    const int margem = fundoAjuda->Margem();
    dentro->setContentsMargins(margem, margem, margem, margem);
    dentro->addWidget(AjudaValor);
}

} // namespace Janelas
