// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/locale_reading.h"

#include "util/format_settings.h"

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace Cli {

namespace {

// A locale of the C library for one category, freed on leaving. Its texts
// are mostly ASCII; the character encoding (LC_CTYPE of the same locale, a
// large table) is loaded only to read a character beyond ASCII.
class Locale {
  public:
    Locale(int categoria, const char* nome)
        : nome_(nome), locale_(newlocale(categoria, nome, locale_t{}))
    {
    }
    ~Locale()
    {
        for (locale_t l : {locale_, caracteres_})
            if (l != locale_t{})
                freelocale(l);
    }
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

    bool Valido() const { return locale_ != locale_t{}; }
    const char* Info(nl_item item) const { return nl_langinfo_l(item, locale_); }

    // The character at the start of `texto`, as a wide character, and its
    // length in bytes; a length of 0 when it cannot be read.
    std::pair<wchar_t, std::size_t> Caractere(std::string_view texto) const
    {
        if (texto.empty())
            return {0, 0};
        const auto primeiro = static_cast<unsigned char>(texto[0]);
        if (primeiro < 0x80)
            return {static_cast<wchar_t>(primeiro), 1};
        const locale_t anterior = uselocale(Caracteres());
        std::mbstate_t estado{};
        wchar_t c = 0;
        const std::size_t n = std::mbrtowc(&c, texto.data(), texto.size(), &estado);
        uselocale(anterior);
        if (n == 0 || n > texto.size())
            return {0, 0};
        return {c, n};
    }

    // ASCII is classed as the C locale classes it, here without a call
    // into the C library: the letters and the six blanks.
    bool Letra(wchar_t c) const
    {
        if (c < 0x80)
            return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
        return iswalpha_l(static_cast<wint_t>(c), Caracteres()) != 0;
    }
    bool Branco(wchar_t c) const
    {
        if (c < 0x80)
            return c == L' ' || (c >= L'\t' && c <= L'\r');
        return iswspace_l(static_cast<wint_t>(c), Caracteres()) != 0;
    }

  private:
    locale_t Caracteres() const
    {
        if (caracteres_ == locale_t{})
            caracteres_ = newlocale(LC_CTYPE_MASK, nome_.c_str(), locale_t{});
        if (caracteres_ == locale_t{})
            caracteres_ = newlocale(LC_CTYPE_MASK, "C", locale_t{});
        return caracteres_;
    }

    std::string nome_;
    locale_t locale_;
    mutable locale_t caracteres_{};
};

std::string Utf8(wchar_t c)
{
    const auto u = static_cast<char32_t>(c);
    std::string s;
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xC0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        s += static_cast<char>(0xE0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (u >> 18));
        s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    }
    return s;
}

// The first character of a separator text, in UTF-8; empty when there is none.
std::string PrimeiroCaractere(const Locale& locale, std::string_view texto)
{
    const auto [c, n] = locale.Caractere(texto);
    return n == 0 ? std::string() : Utf8(c);
}

// The strftime directives that stand for several fields.
std::string_view Expansao(char conversao)
{
    switch (conversao) {
    case 'D':
        return "%m/%d/%y";
    case 'F':
        return "%Y-%m-%d";
    case 'T':
        return "%H:%M:%S";
    case 'R':
        return "%H:%M";
    case 'r':
        return "%I:%M:%S %p";
    default:
        return {};
    }
}

// The first separator between fields of a strftime format: the first
// character after a field that is neither a letter nor a blank. A directive
// (%d, %Om, %-H) is a field, and so is a literal letter, as a letter is in
// the window's formats. Empty when there is none.
std::string SeparadorDoFormato(const Locale& locale, std::string_view formato, int profundidade = 0)
{
    bool depoisDeCampo = false;
    std::size_t i = 0;
    while (i < formato.size()) {
        if (formato[i] == '%') {
            ++i;
            while (i < formato.size() &&
                   std::string_view("_-0^#EO").find(formato[i]) != std::string_view::npos)
                ++i;
            while (i < formato.size() && formato[i] >= '0' && formato[i] <= '9')
                ++i;
            if (i >= formato.size())
                break;
            const std::string_view expansao = Expansao(formato[i]);
            ++i;
            if (!expansao.empty() && profundidade == 0) {
                const std::string dentro = SeparadorDoFormato(locale, expansao, 1);
                if (!dentro.empty())
                    return dentro;
            }
            depoisDeCampo = true;
            continue;
        }
        const auto [c, n] = locale.Caractere(formato.substr(i));
        if (n == 0)
            return {};
        i += n;
        if (locale.Letra(c)) {
            depoisDeCampo = true;
        } else if (depoisDeCampo && !locale.Branco(c) && c != L'\'') {
            return Utf8(c);
        }
    }
    return {};
}

void Definir(std::string& destino, std::string valor, const char* reserva)
{
    destino = valor.empty() ? std::string(reserva) : std::move(valor);
}

// The name the environment gives a category, as setlocale resolves it:
// LC_ALL, then the category's own variable, then LANG, the first one set and
// not empty; "C" when none is. Read directly, so that the process's locale is
// never switched and back.
std::string NomeDaCategoria(const char* variavel)
{
    for (const char* nome : {"LC_ALL", variavel, "LANG"}) {
        const char* valor = std::getenv(nome);
        if (valor != nullptr && *valor != '\0')
            return valor;
    }
    return "C";
}

} // namespace

std::optional<std::string> AplicarConvencoesDoLocale()
{
    Util::Formatos& formatos = Util::Configuracao();

    const std::string nomeNumerico = NomeDaCategoria("LC_NUMERIC");
    const std::string nomeTempo = NomeDaCategoria("LC_TIME");

    const Locale numerico(LC_NUMERIC_MASK, nomeNumerico.c_str());
    const Locale tempo(LC_TIME_MASK, nomeTempo.c_str());
    const Locale c(LC_NUMERIC_MASK | LC_TIME_MASK, "C");
    const Locale& n = numerico.Valido() ? numerico : c;
    const Locale& t = tempo.Valido() ? tempo : c;

    Definir(formatos.separadorDecimal, PrimeiroCaractere(n, n.Info(RADIXCHAR)), ",");
    // The C library leaves the thousands separator empty where a locale does
    // not group (the C locale among them); the window's toolkit groups there
    // with the one of "," and "." that is not the decimal separator.
    Definir(formatos.separadorMilhares, PrimeiroCaractere(n, n.Info(THOUSEP)),
            formatos.separadorDecimal == "." ? "," : ".");
    Definir(formatos.separadorData, SeparadorDoFormato(t, t.Info(D_FMT)), "/");
    Definir(formatos.separadorHora, SeparadorDoFormato(t, t.Info(T_FMT)), ":");

    if (!numerico.Valido() || !tempo.Valido())
        return "o locale do ambiente não está instalado na biblioteca C (veja `locale -a`); "
               "números e datas seguem as convenções do locale C.";
    return std::nullopt;
}

} // namespace Cli
