// vortelix-cli: the calculators of the window for shells, scripts and status
// bars, on the system clock.
#include "cli/program.h"

int main(int argc, char** argv)
{
    Cli::RelogioDoSistema relogio;
    return Cli::Executar(argc, argv, relogio);
}
