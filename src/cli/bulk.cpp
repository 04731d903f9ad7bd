// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/bulk.h"

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/standard_output.h"

#include <cerrno>
#include <poll.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace Cli {

namespace {

constexpr std::size_t kBloco = 1 << 20;                    // read this much at a time
constexpr std::size_t kSaidaCheia = 1 << 16;               // write out past this much
constexpr std::size_t kLinhaMaxima = 4096;                 // longer lines are refused, not kept
constexpr std::size_t kCampoMaximo = 64;                   // no date or time is longer
constexpr std::string_view kMarcaDeOrdem = "\xEF\xBB\xBF"; // UTF-8 byte-order mark

bool Branco(char c)
{
    return c == ' ' || c == '\t';
}

// Blank-separated fields; a third one is kept to refuse the line.
std::size_t Campos(std::string_view linha, std::string_view (&campos)[3])
{
    std::size_t n = 0;
    std::size_t i = 0;
    while (n < 3) {
        while (i < linha.size() && Branco(linha[i]))
            ++i;
        if (i == linha.size())
            break;
        const std::size_t inicio = i;
        while (i < linha.size() && !Branco(linha[i]))
            ++i;
        campos[n++] = linha.substr(inicio, i - inicio);
    }
    return n;
}

class Conversor {
  public:
    Conversor(const Pedido& pedido, Lote& lote)
        : ficcional_(pedido.ficcional), json_(pedido.formato == Formato::Json),
          astro_(pedido.formato == Formato::Astro), utc_(pedido.utc), lote_(lote)
    {
        buffer_.reserve(kSaidaCheia + 4096);
    }

    // A line without its line break; `cortada` when only its first
    // kLinhaMaxima bytes were kept.
    void Linha(std::string_view linha, bool cortada)
    {
        ++lote_.linhas;
        // An editor's byte-order mark opens the input, not its first date.
        if (lote_.linhas == 1 && linha.starts_with(kMarcaDeOrdem))
            linha.remove_prefix(kMarcaDeOrdem.size());
        if (cortada) {
            Erro("linha longa demais (mais de " + std::to_string(kLinhaMaxima) +
                 " bytes), começando com " + Citado(linha) + ".");
            return;
        }
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        std::string_view campos[3];
        const std::size_t n = Campos(linha, campos);
        if (n == 0 || n > 2) {
            Erro(n == 0 ? "linha vazia; espera DATA [HORA]."
                        : "espera DATA [HORA], mas há mais de dois campos.");
            return;
        }
        for (std::size_t i = 0; i < n; ++i)
            if (campos[i].size() > kCampoMaximo) {
                Erro(Citado(campos[i]) + " é longo demais para uma data ou uma hora.");
                return;
            }
        Converter(campos[0], n == 2 ? std::optional<std::string_view>(campos[1]) : std::nullopt);
    }

    // Writes out what is answered and sends it on.
    void Esvaziar()
    {
        Escrever(buffer_);
        buffer_.clear();
        Descarregar();
    }

  private:
    void Converter(std::string_view data, std::optional<std::string_view> hora)
    {
        if (astro_) {
            const Calc::Resultado<MomentoMostrado> momento = LerMomento(data, hora, utc_);
            if (!momento) {
                Erro(momento.Motivo());
                return;
            }
            buffer_ += LinhaAstro(*momento);
            Terminar();
            return;
        }
        // The window's texts show no offset: only JSON needs the zone's.
        const Calc::Resultado<Figuras> figuras = FigurasDaData(data, hora, ficcional_, utc_, json_);
        if (!figuras) {
            Erro(figuras.Motivo());
            return;
        }
        if (json_) {
            buffer_ += LinhaJson(Json(*figuras));
        } else {
            AcrescentarTexto(buffer_, *figuras);
            if (const auto aviso = Aviso(*figuras))
                std::fprintf(stderr, "linha %lld: %s\n", lote_.linhas, aviso->c_str());
        }
        Terminar();
    }

    void Erro(const std::string& motivo)
    {
        ++lote_.erros;
        if (json_) {
            nlohmann::ordered_json objeto = JsonDaRecusa(motivo);
            objeto["linha"] = lote_.linhas;
            buffer_ += LinhaJson(objeto);
        } else {
            buffer_ += "linha " + std::to_string(lote_.linhas) + ": " + SemControles(motivo);
        }
        Terminar();
    }

    void Terminar()
    {
        buffer_ += '\n';
        if (buffer_.size() >= kSaidaCheia) {
            Escrever(buffer_);
            buffer_.clear();
        }
    }

    bool ficcional_;
    bool json_;
    bool astro_;
    bool utc_;
    Lote& lote_;
    std::string buffer_;
};

// A line cut by the end of a block, kept up to kLinhaMaxima bytes.
struct Resto {
    std::string texto;
    bool cortado = false;

    void Acrescentar(std::string_view pedaco)
    {
        const std::size_t cabe = kLinhaMaxima - std::min(texto.size(), kLinhaMaxima);
        if (pedaco.size() > cabe)
            cortado = true;
        texto.append(pedaco.substr(0, std::min(pedaco.size(), cabe)));
    }
    bool Vazio() const { return texto.empty() && !cortado; }
    void Limpar()
    {
        texto.clear();
        cortado = false;
    }
};

void Linhas(std::string_view& dados, Conversor& conversor)
{
    std::size_t fim;
    while ((fim = dados.find('\n')) != std::string_view::npos) {
        const std::string_view linha = dados.substr(0, fim);
        conversor.Linha(linha.substr(0, kLinhaMaxima), linha.size() > kLinhaMaxima);
        dados.remove_prefix(fim + 1);
    }
}

} // namespace

void ConverterEmLote(std::FILE* entrada, const Pedido& pedido, Lote& lote)
{
    Conversor conversor(pedido, lote);
    std::vector<char> bloco(kBloco);
    Resto resto;
    const int fd = fileno(entrada);
    for (;;) {
        // read() hands over what has arrived, so that a line typed or piped
        // in slowly gets its answer without waiting for a whole block.
        const ssize_t lidos = read(fd, bloco.data(), bloco.size());
        if (lidos < 0 && errno == EINTR)
            continue;
        // An input left non-blocking by whoever opened it: wait for data.
        if (lidos < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd espera{fd, POLLIN, 0};
            if (poll(&espera, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        if (lidos < 0) {
            lote.erroDeLeitura = errno;
            break;
        }
        if (lidos == 0)
            break;
        std::string_view dados(bloco.data(), static_cast<std::size_t>(lidos));
        const std::size_t fim = dados.find('\n');
        if (!resto.Vazio() && fim != std::string_view::npos) {
            resto.Acrescentar(dados.substr(0, fim));
            conversor.Linha(resto.texto, resto.cortado);
            resto.Limpar();
            dados.remove_prefix(fim + 1);
        }
        Linhas(dados, conversor);
        resto.Acrescentar(dados);
        // Nothing more waiting: what is answered goes out now.
        if (static_cast<std::size_t>(lidos) < bloco.size())
            conversor.Esvaziar();
    }
    if (!resto.Vazio())
        conversor.Linha(resto.texto, resto.cortado);
    conversor.Esvaziar();
}

} // namespace Cli
