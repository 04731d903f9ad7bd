#include "util/format_settings.h"

#include <chrono>

namespace Util {

int Formatos::anoCorrente()
{
    using namespace std::chrono;
    const year_month_day hoje{floor<days>(system_clock::now())};
    return static_cast<int>(hoje.year());
}

Formatos& Configuracao()
{
    static Formatos formatos;
    return formatos;
}

} // namespace Util
