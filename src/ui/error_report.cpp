// Placeholder until the error report lands.
#include "ui/error_report.h"
#include <QMessageBox>

namespace Ui {
void RelatarFalha(const QString& mensagem)
{
    QMessageBox::critical(nullptr, QStringLiteral("Calculadora Zendralítica"), mensagem);
}
} // namespace Ui
