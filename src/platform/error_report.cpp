#include "ui/error_report.h"

#include "ui/system_sound.h"

#include <QMessageBox>
#include <QPushButton>

namespace Ui {

void RelatarFalha(const QString& mensagem)
{
    auto* caixa = new QMessageBox;
    struct DescarteAdiado {
        QMessageBox* caixa;
        ~DescarteAdiado() { caixa->deleteLater(); }
    } descarte{caixa};

    caixa->setWindowFlag(Qt::WindowStaysOnTopHint); // above the stay-on-top main window
    caixa->setIcon(QMessageBox::Critical);
    caixa->setWindowTitle(QStringLiteral("Calculadora Zendralítica"));
    caixa->setTextFormat(Qt::PlainText);
    caixa->setText(mensagem);
    QPushButton* ok = caixa->addButton(QStringLiteral("&Ok"), QMessageBox::AcceptRole);
    caixa->setDefaultButton(ok);
    caixa->setEscapeButton(ok);
    TocarSom(Util::TipoMensagem::Erro);
    caixa->exec();
}

} // namespace Ui
