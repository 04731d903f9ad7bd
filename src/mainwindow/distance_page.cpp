// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Handlers of the page "Distâncias": light-years into parsecs, astronomical
// units and kilometres, recomputed at every change of the light-year text;
// any failure is ignored (Silencioso).
// TAplicativo: ConectarPaginaDistancias, DistaValorALChange, CalculoDistaX
#include "mainwindow/main_window.h"

#include "calc/distances.h"
#include "messages/error_report.h"
#include "platform/text_conversion.h"
#include "widgets/result_field.h"

#include <QLineEdit>

namespace Janelas {

using Plataforma::Texto;

void TAplicativo::ConectarPaginaDistancias()
{
    connect(DistaValorAL, &QLineEdit::textChanged, this,
            Mensagens::Silencioso([this](const QString&) { DistaValorALChange(); }));
}

void TAplicativo::DistaValorALChange()
{
    CalculoDistaX(DistaValorAL->text());
}

void TAplicativo::CalculoDistaX(const QString& anosLuz)
{
    // A refused calculation (a product overflowed) keeps the texts shown.
    const auto distancias = Calc::CalculoDistaX(Texto(anosLuz));
    if (!distancias)
        return;
    Controles::EscreverResultado(DistaValorPC, Texto(distancias->parsecs));
    Controles::EscreverResultado(DistaValorUA, Texto(distancias->unidadesAstronomicas));
    Controles::EscreverResultado(DistaValorKM, Texto(distancias->quilometros));
}

} // namespace Janelas
