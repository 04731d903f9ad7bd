/*
 * Holds the single Formatos object, built with its defaults on first use.
 */
#include "util/format_settings.h"

namespace Util {

Formatos& Configuracao()
{
    static Formatos formatos;
    return formatos;
}

} // namespace Util
