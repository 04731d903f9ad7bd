// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Replays the inputs of a fuzz target without libFuzzer: every file named on
// the command line, and every file in every directory named there, in name
// order. A property that fails aborts the run; an empty corpus is an error.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> arquivos;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto& entrada : fs::directory_iterator(argv[i]))
                if (entrada.is_regular_file())
                    arquivos.push_back(entrada.path());
        } else {
            arquivos.emplace_back(argv[i]);
        }
    }
    std::sort(arquivos.begin(), arquivos.end());
    for (const fs::path& arquivo : arquivos) {
        std::ifstream leitura(arquivo, std::ios::binary);
        const std::vector<char> dados((std::istreambuf_iterator<char>(leitura)),
                                      std::istreambuf_iterator<char>());
        std::fprintf(stderr, "%s\n", arquivo.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(dados.data()), dados.size());
    }
    std::printf("%zu inputs replayed\n", arquivos.size());
    return arquivos.empty() ? 1 : 0;
}
