#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>

// The watcher lives on the GUI thread. Its timer keeps firing inside nested
// exec() loops as long as its own slot is not running, which is why the slot
// never runs the test's action itself: the action goes through the event
// queue, so a modal window it opens is seen by the next tick.
class RespondedorModal::Vigia : public QObject {
public:
    Vigia()
    {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Verificar(); });
        timer_.start(10);
    }

    std::function<void(QWidget*)> acao;
    QList<MensagemVista> mensagens;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // A window shown again (e.g. a dialog created once and run many
        // times) is a new showing and is answered again.
        if (evento->type() == QEvent::Hide) {
            Esquecer(objeto);
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Verificar()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || Atendido(modal)) {
            return;
        }
        atendidos_.append(modal);
        modal->installEventFilter(this);

        if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
            Registrar(caixa);
            Responder(caixa);
            return;
        }
        QPointer<QWidget> alvo(modal);
        QTimer::singleShot(0, this, [this, alvo] {
            if (alvo.isNull() || !alvo->isVisible()) {
                return;
            }
            if (acao) {
                acao(alvo.data());
            } else if (auto* dialogo = qobject_cast<QDialog*>(alvo.data())) {
                dialogo->reject();
            } else {
                alvo->close();
            }
        });
    }

    bool Atendido(QWidget* janela)
    {
        atendidos_.removeAll(QPointer<QWidget>());
        return std::any_of(atendidos_.cbegin(), atendidos_.cend(),
                           [janela](const QPointer<QWidget>& p) { return p.data() == janela; });
    }

    void Esquecer(QObject* objeto)
    {
        objeto->removeEventFilter(this);
        atendidos_.removeIf([objeto](const QPointer<QWidget>& p) {
            return p.isNull() || p.data() == objeto;
        });
    }

    void Registrar(QMessageBox* caixa)
    {
        QList<QAbstractButton*> botoes = caixa->buttons();
        std::stable_sort(botoes.begin(), botoes.end(), [caixa](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(caixa, QPoint()).x() < b->mapTo(caixa, QPoint()).x();
        });
        MensagemVista vista{caixa->windowTitle(), caixa->text(), caixa->icon(), {}};
        for (QAbstractButton* botao : std::as_const(botoes)) {
            vista.botoes.append(botao->text());
        }
        mensagens.append(vista);
    }

    static void Responder(QMessageBox* caixa)
    {
        // Enter goes to the dialog, which clicks its default button.
        QPointer<QMessageBox> viva(caixa);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(caixa, &enter);
        // Without a default button nothing happened: close it rather than hang.
        if (!viva.isNull() && viva->isVisible()) {
            viva->close();
        }
    }

    QTimer timer_;
    QList<QPointer<QWidget>> atendidos_;
};

RespondedorModal::RespondedorModal() : vigia_(std::make_unique<Vigia>()) {}

RespondedorModal::~RespondedorModal() = default;

void RespondedorModal::definirAcao(std::function<void(QWidget* modal)> acao)
{
    vigia_->acao = std::move(acao);
}

QList<MensagemVista> RespondedorModal::mensagens() const
{
    return vigia_->mensagens;
}
