// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Texts crossing between the core (UTF-8 std::string) and the windows
// (QString): the one conversion both ways.

#include <QString>
#include <string>
#include <string_view>

namespace Plataforma {

inline QString Texto(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// The core's message constants; without this overload a C string would
// convert to QString as well as to std::string_view.
inline QString Texto(const char* texto)
{
    return Texto(std::string_view(texto));
}

inline std::string Texto(const QString& texto)
{
    return texto.toStdString();
}

} // namespace Plataforma
