#include "cli/bulk.h"

#include "cli/commands.h"
#include "cli/output.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace Cli {

namespace {

constexpr std::size_t kBloco = 1 << 20;      // read this much at a time
constexpr std::size_t kSaidaCheia = 1 << 16; // write out past this much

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
    Conversor(std::FILE* saida, bool ficcional, bool json, Lote& lote)
        : saida_(saida), ficcional_(ficcional), json_(json), lote_(lote)
    {
        buffer_.reserve(kSaidaCheia + 4096);
    }

    void Linha(std::string_view linha)
    {
        ++lote_.linhas;
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        std::string_view campos[3];
        const std::size_t n = Campos(linha, campos);
        if (n == 0 || n > 2) {
            Erro(n == 0 ? "linha vazia; espera DATA [HORA]."
                        : "espera DATA [HORA], mas há mais de dois campos.");
            return;
        }
        const Calc::Resultado<Figuras> figuras =
            FigurasDaData(campos[0], n == 2 ? campos[1] : std::string_view("0"), ficcional_);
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
        buffer_ += '\n';
        if (buffer_.size() >= kSaidaCheia)
            Esvaziar();
    }

    // Writes out what is answered; with `ate` also through the stream's buffer.
    bool Esvaziar(bool ate = false)
    {
        if (!buffer_.empty() &&
            std::fwrite(buffer_.data(), 1, buffer_.size(), saida_) != buffer_.size())
            ok_ = false;
        buffer_.clear();
        if (ate && std::fflush(saida_) != 0)
            ok_ = false;
        return ok_;
    }

    bool Ok() const { return ok_; }

  private:
    void Erro(const std::string& motivo)
    {
        ++lote_.erros;
        if (json_) {
            nlohmann::ordered_json objeto = JsonDaRecusa(motivo);
            objeto["linha"] = lote_.linhas;
            buffer_ += LinhaJson(objeto);
        } else {
            buffer_ += "linha " + std::to_string(lote_.linhas) + ": " + TextoDaMensagem(motivo);
        }
        buffer_ += '\n';
    }

    std::FILE* saida_;
    bool ficcional_;
    bool json_;
    Lote& lote_;
    std::string buffer_;
    bool ok_ = true;
};

} // namespace

bool ConverterEmLote(std::FILE* entrada, std::FILE* saida, bool ficcional, bool json, Lote& lote)
{
    Conversor conversor(saida, ficcional, json, lote);
    std::vector<char> bloco(kBloco);
    std::string resto; // a line cut by the end of a block
    const int fd = fileno(entrada);
    for (;;) {
        // read() hands over what has arrived, so that a line typed or piped
        // in slowly gets its answer without waiting for a whole block.
        const ssize_t lidos = read(fd, bloco.data(), bloco.size());
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos < 0) {
            lote.erroDeLeitura = true;
            break;
        }
        if (lidos == 0)
            break;
        std::string_view dados(bloco.data(), static_cast<std::size_t>(lidos));
        std::size_t fim = dados.find('\n');
        if (!resto.empty() && fim != std::string_view::npos) {
            resto.append(dados.substr(0, fim));
            conversor.Linha(resto);
            resto.clear();
            dados.remove_prefix(fim + 1);
        } else if (!resto.empty()) {
            resto.append(dados);
            continue;
        }
        while ((fim = dados.find('\n')) != std::string_view::npos) {
            conversor.Linha(dados.substr(0, fim));
            dados.remove_prefix(fim + 1);
        }
        resto.assign(dados);
        // Nothing more waiting: what is answered goes out now.
        if (static_cast<std::size_t>(lidos) < bloco.size() && !conversor.Esvaziar(true))
            return false;
        if (!conversor.Ok())
            return false;
    }
    if (!resto.empty())
        conversor.Linha(resto);
    return conversor.Esvaziar(true);
}

} // namespace Cli
