// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The page "Distâncias": light-years into parsecs, astronomical units and km.
// TAplicativo: MontarPaginaDistancias
#include "mainwindow/layout_controls.h"
#include "mainwindow/main_window.h"
#include "widgets/accessibility.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace Janelas {

// Builds the light-year converter page: a distance field with its adjuster, a separator, and three
// read-only results in parsecs, astronomical units and kilometres. The page PaginaDistancias must
// already exist and have no layout, since PainelDeFundo installs one on it. The widgets are kept
// in members of the window, and nothing is converted here, so the results start empty.
void TAplicativo::MontarPaginaDistancias()
{
    using Layout::Resultado;
    using Layout::RotuloDeCampo;

    FundoDistancias = Layout::PainelDeFundo(PaginaDistancias, "FundoDistancias");
    QWidget* const p = FundoDistancias;

    // The four titles end at the same x: 18 + 67, 20 + 65, 34 + 51 and 38 + 47 are all 85, three
    // pixels before the fields at 88. Each title sits 4 pixels lower than its field.
    DistanciaTituloAL =
        RotuloDeCampo(p, "DistanciaTituloAL", QStringLiteral("Distância (a.l):"), {18, 38, 67, 13});
    DistaValorAL = Layout::Entrada(p, "DistaValorAL", QStringLiteral("1"),
                                   QStringLiteral("Distância em Anos-Luz"), {88, 34, 112, 21});
    // Starts where the edit ends, 88 + 112 = 200, and its position 1 agrees with the edit's text
    // "1".
    DistanciaAjusteAL = Layout::Ajuste(p, "DistanciaAjusteAL", Qt::Vertical, DistaValorAL, 1, 32767,
                                       1, QStringLiteral("Ajuste da distância"), {200, 34, 16, 21});
    Controles::Rotular(DistanciaTituloAL, DistaValorAL);
    Separador4 = Layout::Separador(p, "Separador4", {23, 76, 185, 3});
    DistanciaTituloPC =
        RotuloDeCampo(p, "DistanciaTituloPC", QStringLiteral("Dist. (parsec):"), {20, 103, 65, 13});
    DistaValorPC =
        Resultado(p, "DistaValorPC", QStringLiteral("Distância em Parsecs"), {88, 99, 130, 21});
    DistanciaTituloUA =
        RotuloDeCampo(p, "DistanciaTituloUA", QStringLiteral("Dist. (U.A):"), {34, 128, 51, 13});
    DistaValorUA =
        Resultado(p, "DistaValorUA", QStringLiteral("Distância em Unidades Astronômicas"),
                  {88, 124, 130, 21});
    DistanciaTituloKM =
        RotuloDeCampo(p, "DistanciaTituloKM", QStringLiteral("Dist. (km):"), {38, 153, 47, 13});
    DistaValorKM = Resultado(p, "DistaValorKM", QStringLiteral("Distância em Quilômetros"),
                             {88, 149, 130, 21});
    Controles::Rotular(DistanciaTituloPC, DistaValorPC);
    Controles::Rotular(DistanciaTituloUA, DistaValorUA);
    Controles::Rotular(DistanciaTituloKM, DistaValorKM);
}

} // namespace Janelas
