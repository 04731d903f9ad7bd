// Placeholder until the date conversions land.
#include "ui/date_values.h"

namespace Ui {
// Converts Qt dates and times to and from a double that counts days from 30 December 1899, with
// the time as a day fraction: 1 January 1900 is 2, 06:00 is 0.25.
static const QDate kEpoca(1899, 12, 30);
double ValorDaData(QDate data) { return static_cast<double>(kEpoca.daysTo(data)); }
QDate DataDoValor(double valor) { return kEpoca.addDays(static_cast<qint64>(valor)); }
double ValorDaHora(QTime hora) { return hora.msecsSinceStartOfDay() / 86400000.0; }
QTime HoraDoValor(double valor)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>((valor - static_cast<qint64>(valor)) * 86400000.0));
}
} // namespace Ui
