// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/format_settings.h"

namespace Util {

Formatos& Configuracao()
{
    static Formatos formatos;
    return formatos;
}

} // namespace Util
