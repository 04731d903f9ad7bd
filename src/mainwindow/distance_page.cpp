// Handlers of the page "Distâncias": light-years into parsecs, astronomical
// units and kilometres, recomputed at every change of the light-year text.
#include "mainwindow/aplicativo.h"

#include "calc/distances.h"
#include "ui/error_report.h"

#include <QLineEdit>
#include <exception>

void TAplicativo::ConectarPaginaDistancias()
{
    connect(DistaValorAL, &QLineEdit::textChanged, this,
            Ui::Protegido([this](const QString&) { DistaValorALChange(); }));
}

void TAplicativo::DistaValorALChange()
{
    try {
        CalculoDistaX(DistaValorAL->text());
    } catch (...) {
        // Failures of the distance page are ignored: the outputs keep their texts.
    }
}

void TAplicativo::CalculoDistaX(const QString& anosLuz)
{
    try {
        // std::nullopt (a product overflowed) keeps the texts shown.
        const auto distancias = Calc::CalculoDistaX(anosLuz.toStdString());
        if (!distancias)
            return;
        DistaValorPC->setText(QString::fromStdString(distancias->parsecs));
        DistaValorUA->setText(QString::fromStdString(distancias->unidadesAstronomicas));
        DistaValorKM->setText(QString::fromStdString(distancias->quilometros));
    } catch (...) {
    }
}
