#include "util/real_checked.h"

#include "util/failure.h"

#include <cmath>

namespace Util {

namespace {

long double Finito(long double x)
{
    if (std::isnan(x))
        throw Falha("Operação de ponto flutuante inválida");
    if (std::isinf(x))
        throw Falha("Estouro de ponto flutuante");
    return x;
}

} // namespace

long double Somar(long double a, long double b)
{
    return Finito(Finito(a) + Finito(b));
}

long double Subtrair(long double a, long double b)
{
    return Finito(Finito(a) - Finito(b));
}

long double Multiplicar(long double a, long double b)
{
    return Finito(Finito(a) * Finito(b));
}

long double Dividir(long double a, long double b)
{
    if (Finito(b) == 0)
        throw Falha("Divisão de ponto flutuante por zero");
    return Finito(Finito(a) / b);
}

long double Logaritmo(long double x)
{
    if (Finito(x) <= 0)
        throw Falha("Operação de ponto flutuante inválida");
    return std::log(x);
}

long double Exponencial(long double x)
{
    return Finito(std::exp(Finito(x)));
}

std::int64_t MultiplicarInteiros(std::int64_t a, std::int64_t b)
{
    std::int64_t produto = 0;
    if (__builtin_mul_overflow(a, b, &produto))
        throw Falha("Estouro de inteiro");
    return produto;
}

} // namespace Util
