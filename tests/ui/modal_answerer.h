#pragma once
// Answers the modal windows that a window test opens, so that the test never
// blocks in a nested exec(): every message box is recorded and closed with its
// default button, any other modal widget goes to the test's action.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

struct MensagemVista {
    QString titulo;
    QString texto; // as shown: Mensagem's carriage returns appear as "\n"
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes; // button texts, left to right
};

// While alive, answers every modal window that opens (polled by a short
// QTimer, which keeps firing inside nested exec() loops): a QMessageBox is
// recorded and closed with its default button (Enter); any other modal widget
// (e.g. a QDialog) is handed to the action, if one is set, else rejected.
// Each showing of a modal window is handled once; the action runs outside the
// timer's slot, so modal windows that it opens itself are answered too.
class RespondedorModal {
public:
    RespondedorModal();
    ~RespondedorModal();
    RespondedorModal(const RespondedorModal&) = delete;
    RespondedorModal& operator=(const RespondedorModal&) = delete;

    void definirAcao(std::function<void(QWidget* modal)> acao);
    QList<MensagemVista> mensagens() const;

private:
    class Vigia;
    std::unique_ptr<Vigia> vigia_;
};
