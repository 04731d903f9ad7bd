// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "desktop/locale_setup.h"

#include "util/format_settings.h"

#include <QLocale>
#include <QString>

namespace Desktop {
namespace {

// Util keeps one character per separator; Qt 6 may hand over a string.
QString PrimeiroCaractere(const QString& texto)
{
    if (texto.isEmpty()) {
        return texto;
    }
    return texto.left(texto.at(0).isHighSurrogate() && texto.size() > 1 ? 2 : 1);
}

// Blanks, quotes, format characters (the right-to-left mark in Arabic dates)
// and combining marks (Thai and Tibetan vowel signs) separate nothing a
// reader could see or type.
bool Invisivel(QChar c)
{
    return c.isSpace() || c == QLatin1Char('\'') || c.isMark() ||
           c.category() == QChar::Other_Format;
}

// The first separator between fields of a date or time format: the first
// visible character that follows a field and is not a letter. Fields are
// Qt's pattern letters, all ASCII; letters of other scripts are words of the
// format ("นาฬิกา", "ཆུ་ཚོད་"), and the punctuation inside or after such a word
// is no separator. Empty when there is none.
QString SeparadorDoFormato(const QString& formato)
{
    bool depoisDeCampo = false;
    for (const QChar c : formato) {
        if (Invisivel(c))
            continue;
        if (c.isLetter())
            depoisDeCampo = c.unicode() < 0x80;
        else if (depoisDeCampo)
            return QString(c);
    }
    return {};
}

void Definir(std::string& destino, const QString& valor, const char* reserva)
{
    destino = valor.isEmpty() ? std::string(reserva) : valor.toStdString();
}

} // namespace

void AplicarConvencoes(const QLocale& locale, int anoCorrente)
{
    Util::Formatos& formatos = Util::Configuracao();
    formatos.inicioJanelaDoisDigitos = anoCorrente - 50;
    Definir(formatos.separadorDecimal, PrimeiroCaractere(locale.decimalPoint()), ",");
    Definir(formatos.separadorMilhares, PrimeiroCaractere(locale.groupSeparator()), ".");
    Definir(formatos.separadorData, SeparadorDoFormato(locale.dateFormat(QLocale::ShortFormat)),
            "/");

    QString hora = SeparadorDoFormato(locale.timeFormat(QLocale::LongFormat));
    if (hora.isEmpty()) {
        hora = SeparadorDoFormato(locale.timeFormat(QLocale::ShortFormat));
    }
    Definir(formatos.separadorHora, hora, ":");
}

} // namespace Desktop
