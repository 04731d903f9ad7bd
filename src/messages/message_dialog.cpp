// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "messages/message_dialog.h"

#include "desktop/window_placement.h"
#include "messages/deferred_delete.h"
#include "messages/system_sound.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace Mensagens {
namespace {

struct DefinicaoBotao {
    ConjuntoBotoes bit;
    ResultadoModal resultado;
    const char* texto; // UTF-8; null keeps the toolkit's own text
};

// In bit order, which is also the order of the buttons on screen.
constexpr DefinicaoBotao kBotoes[] = {
    {BotaoSim, ResultadoSim, "&Sim"},
    {BotaoNao, ResultadoNao, "&Não"},
    {BotaoOk, ResultadoOk, "&Ok"},
    {BotaoCancelar, ResultadoCancelar, "&Cancelar"},
    {BotaoAbortar, ResultadoAbortar, "&Abortar"},
    {BotaoRetentar, ResultadoRetentar, "&Retentar"},
    {BotaoIgnorar, ResultadoIgnorar, "&Ignorar"},
    {BotaoTodos, ResultadoTodos, "&Todos"},
    {BotaoNaoParaTodos, ResultadoNaoParaTodos, "&Não para todos"},
    {BotaoSimParaTodos, ResultadoSimParaTodos, "&Sim para todos"},
    {BotaoAjuda, ResultadoNenhum, nullptr},
};

const char* const kPropriedadeResultado = "resultadoModal";

// QMessageBox gives the close box the escape button's result and ignores it
// when there is no escape button; here the close box always means Cancel and
// Esc follows our own cancel button.
class CaixaMensagem : public QMessageBox {
  public:
    QAbstractButton* cancelamento = nullptr;

    // The main window stays on top; a message with no parent must too, or
    // the window manager may stack it behind the window that waits for it.
    CaixaMensagem() { setWindowFlag(Qt::WindowStaysOnTopHint); }

    void AdicionarBotao(QPushButton* botao, ResultadoModal resultado)
    {
        botao->setProperty(kPropriedadeResultado, static_cast<int>(resultado));
        addButton(botao, QMessageBox::ActionRole); // one role keeps the insertion order
        if (resultado != ResultadoNenhum) {
            QObject::connect(botao, &QAbstractButton::clicked, this,
                             [this, botao] { clicado_ = botao; });
        } else if (auto* fila = findChild<QDialogButtonBox*>()) {
            // A button without a modal result does not end the dialog; with
            // no help system behind it, Help then does nothing.
            QObject::disconnect(botao, &QAbstractButton::clicked, fila, nullptr);
        }
    }

    std::uint16_t Resultado() const
    {
        if (clicado_ == nullptr) {
            return ResultadoCancelar;
        }
        return static_cast<std::uint16_t>(clicado_->property(kPropriedadeResultado).toInt());
    }

  protected:
    void showEvent(QShowEvent* evento) override
    {
        QMessageBox::showEvent(evento); // sizes the box to its text
        Desktop::CentralizarJanela(this);
    }

    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->matches(QKeySequence::Cancel)) {
            if (cancelamento != nullptr) {
                cancelamento->click();
            }
            return;
        }
        QMessageBox::keyPressEvent(evento);
    }

    void closeEvent(QCloseEvent* evento) override
    {
        clicado_ = nullptr;
        QDialog::closeEvent(evento); // rejects, whatever the escape button
    }

  private:
    QAbstractButton* clicado_ = nullptr;
};

std::function<int(const MensagemExibida&)>& Respondedor()
{
    static std::function<int(const MensagemExibida&)> respondedor;
    return respondedor;
}

QString QuebrasDeLinha(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

} // namespace

std::uint16_t Mensagem(const QString& texto, TipoMensagem tipo, ConjuntoBotoes botoes,
                       std::int32_t contextoAjuda)
{
    auto* caixa = new CaixaMensagem;
    DescarteAdiado descarte(caixa);

    switch (tipo) {
    case TipoMensagem::Aviso:
        caixa->setIcon(QMessageBox::Warning);
        break;
    case TipoMensagem::Erro:
        caixa->setIcon(QMessageBox::Critical);
        caixa->setWindowTitle(QStringLiteral("Erro"));
        break;
    case TipoMensagem::Informacao:
        caixa->setIcon(QMessageBox::Information);
        caixa->setWindowTitle(QStringLiteral("Informação"));
        break;
    case TipoMensagem::Confirmacao:
        caixa->setIcon(QMessageBox::Question);
        caixa->setWindowTitle(QStringLiteral("Confirmação"));
        break;
    default:
        break;
    }
    caixa->setTextFormat(Qt::PlainText);
    caixa->setText(QuebrasDeLinha(texto));
    caixa->setProperty("contextoAjuda", contextoAjuda);

    QPushButton* porResultado[ResultadoSimParaTodos + 1] = {};
    for (const DefinicaoBotao& definicao : kBotoes) {
        if ((botoes & definicao.bit) == 0) {
            continue;
        }
        QPushButton* botao = nullptr;
        if (definicao.texto != nullptr) {
            botao = new QPushButton(QString::fromUtf8(definicao.texto));
        } else {
            // Help keeps the toolkit's text; it is taken from a standard
            // button and re-added with our role to keep the bit order.
            QPushButton* padrao = caixa->addButton(QMessageBox::Help);
            botao = new QPushButton(padrao->text());
            caixa->removeButton(padrao);
            delete padrao;
        }
        caixa->AdicionarBotao(botao, definicao.resultado);
        porResultado[definicao.resultado] = botao;
    }

    auto primeiro = [&porResultado](std::initializer_list<ResultadoModal> ordem) -> QPushButton* {
        for (ResultadoModal resultado : ordem) {
            if (porResultado[resultado] != nullptr) {
                return porResultado[resultado];
            }
        }
        return nullptr;
    };
    if (QPushButton* padrao = primeiro({ResultadoOk, ResultadoSim, ResultadoRetentar})) {
        caixa->setDefaultButton(padrao);
    }
    caixa->cancelamento = primeiro({ResultadoCancelar, ResultadoNao, ResultadoOk});
    if (caixa->cancelamento != nullptr) {
        caixa->setEscapeButton(caixa->cancelamento);
    }

    if (tipo == TipoMensagem::Erro || tipo == TipoMensagem::Informacao ||
        tipo == TipoMensagem::Confirmacao) {
        Mensagens::TocarSom(tipo);
    }
    if (const auto resposta = RespostaDoRespondedor(*caixa)) {
        if (*resposta == nullptr)
            return ResultadoCancelar; // the close box
        return static_cast<std::uint16_t>((*resposta)->property(kPropriedadeResultado).toInt());
    }
    caixa->exec();
    return caixa->Resultado();
}

void MostrarErro(const QString& texto)
{
    Mensagem(texto, TipoMensagem::Erro, BotaoOk, 0);
}

void MostrarInformacao(const QString& texto)
{
    Mensagem(texto, TipoMensagem::Informacao, BotaoOk, 0);
}

void MostrarDepois(QObject* contexto, std::function<void()> mostrar)
{
    QMetaObject::invokeMethod(contexto, std::move(mostrar), Qt::QueuedConnection);
}

void DefinirRespondedorDeMensagens(std::function<int(const MensagemExibida&)> respondedor)
{
    Respondedor() = std::move(respondedor);
}

std::optional<QAbstractButton*> RespostaDoRespondedor(const QMessageBox& caixa)
{
    if (!Respondedor())
        return std::nullopt;
    MensagemExibida exibida;
    exibida.titulo = caixa.windowTitle();
    exibida.texto = caixa.text();
    exibida.icone = caixa.icon();
    // The buttons in the order the box lays them out.
    QList<QAbstractButton*> botoes;
    if (const auto* fila = caixa.findChild<QDialogButtonBox*>())
        botoes = fila->buttons();
    for (QAbstractButton* botao : botoes) {
        exibida.botoes.append(botao->text());
        if (botao == caixa.defaultButton())
            exibida.botaoPadrao = static_cast<int>(exibida.botoes.size() - 1);
    }
    const int escolhido = Respondedor()(exibida);
    if (escolhido < 0 || escolhido >= botoes.size())
        return nullptr;
    return botoes.at(escolhido);
}

} // namespace Mensagens
