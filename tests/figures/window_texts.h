// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The table of window texts (window_texts.tsv): inputs and the texts the
// window shows for them, shared by the core test and the command-line test.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct LinhaDaTabela {
    int numero = 0; // in the file, for messages
    std::string tipo;
    std::vector<std::string> entradas;
    std::vector<std::string> textos; // the texts shown, or one "!" + refusal message

    bool Recusa() const { return textos.size() == 1 && textos[0].starts_with('!'); }
    // The refusal's message, its "\r" the message's line break.
    std::string Motivo() const
    {
        std::string motivo = textos[0].substr(1);
        for (std::size_t i = 0; (i = motivo.find("\\r", i)) != std::string::npos;)
            motivo.replace(i, 2, "\r");
        return motivo;
    }
};

inline std::vector<LinhaDaTabela> LerTabelaDaJanela(const std::string& caminho)
{
    std::ifstream arquivo(caminho);
    if (!arquivo)
        throw std::runtime_error("cannot read " + caminho);
    std::vector<LinhaDaTabela> linhas;
    std::string texto;
    for (int numero = 1; std::getline(arquivo, texto); ++numero) {
        if (texto.empty() || texto[0] == '#')
            continue;
        LinhaDaTabela linha;
        linha.numero = numero;
        std::istringstream campos(texto);
        std::string campo;
        std::getline(campos, linha.tipo, '\t');
        bool depois = false;
        while (std::getline(campos, campo, '\t')) {
            if (!depois && campo == "=")
                depois = true;
            else
                (depois ? linha.textos : linha.entradas).push_back(campo);
        }
        if (!depois || linha.textos.empty())
            throw std::runtime_error(caminho + ":" + std::to_string(numero) + ": no texts");
        linhas.push_back(std::move(linha));
    }
    return linhas;
}
