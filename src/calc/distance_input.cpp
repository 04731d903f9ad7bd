#include "calc/distance_input.h"

#include "util/format_settings.h"
#include "util/number_text.h"

#include <cstddef>
#include <string>

namespace Calc {

namespace {

std::size_t Digitos(std::string_view s, std::size_t i)
{
    std::size_t n = 0;
    while (i + n < s.size() && Util::EhDigito(s[i + n]))
        ++n;
    return n;
}

} // namespace

long double LerDistancia(std::string_view texto)
{
    const std::string& milhares = Util::Configuracao().separadorMilhares;
    const std::string& decimal = Util::Configuracao().separadorDecimal;
    if (milhares.empty() || milhares == decimal)
        return Util::TextoParaReal(texto);

    // Blanks go first, as TextoParaReal drops them too.
    std::string s;
    for (char c : texto)
        if (c != ' ')
            s.push_back(c);

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t lideres = Digitos(s, i);
    if (lideres < 1 || lideres > 3)
        return Util::TextoParaReal(texto);
    std::string semGrupos = s.substr(0, i + lideres);
    i += lideres;

    int grupos = 0;
    while (s.compare(i, milhares.size(), milhares) == 0 && Digitos(s, i + milhares.size()) == 3) {
        semGrupos.append(s, i + milhares.size(), 3);
        i += milhares.size() + 3;
        ++grupos;
    }
    const std::string_view resto = std::string_view(s).substr(i);
    const bool restoAceito = resto.empty() || (!decimal.empty() && resto.starts_with(decimal)) ||
                             resto[0] == 'E' || resto[0] == 'e';
    if (grupos == 0 || !restoAceito)
        return Util::TextoParaReal(texto);
    semGrupos += resto;
    return Util::TextoParaReal(semGrupos);
}

} // namespace Calc
