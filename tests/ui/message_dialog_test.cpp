// The message dialog, and the test helper that answers modal windows.
#include "modal_answerer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

int MostrarCaixa(const QString& titulo, const QString& texto)
{
    QMessageBox caixa(QMessageBox::Information, titulo, texto, QMessageBox::Ok);
    return caixa.exec();
}

} // namespace

TEST(RespondedorModal, AnswersNestedMessagesAndMessagesOpenedByTheAction)
{
    RespondedorModal respondedor;
    QDialog dialogo;
    int execucoesDoDialogo = 0;
    // OK in the dialog shows a rejection message, then a second one nested in
    // the first (as a timer tick would), and only then accepts.
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialogo);
    QObject::connect(ok, &QPushButton::clicked, &dialogo, [&] {
        QTimer::singleShot(0, [] { MostrarCaixa(QStringLiteral("B"), QStringLiteral("aninhada")); });
        MostrarCaixa(QStringLiteral("A"), QStringLiteral("rejeitada"));
        dialogo.accept();
    });
    respondedor.definirAcao([&](QWidget* modal) {
        ASSERT_EQ(modal, &dialogo);
        ok->click();
    });

    for (int vez = 0; vez < 2; ++vez) { // a dialog run twice is answered twice
        EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
        ++execucoesDoDialogo;
    }
    EXPECT_EQ(execucoesDoDialogo, 2);

    const QList<MensagemVista> vistas = respondedor.mensagens();
    ASSERT_EQ(vistas.size(), 4);
    QStringList titulos;
    for (const MensagemVista& vista : vistas) {
        titulos.append(vista.titulo);
        EXPECT_EQ(vista.icone, QMessageBox::Information);
        EXPECT_EQ(vista.botoes, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(vista.texto, vista.titulo == QStringLiteral("A") ? QStringLiteral("rejeitada")
                                                                     : QStringLiteral("aninhada"));
    }
    titulos.sort();
    EXPECT_EQ(titulos.join(QString()), QStringLiteral("AABB"));
}

TEST(RespondedorModal, RejectsDialogsWithoutAction)
{
    RespondedorModal respondedor;
    QDialog dialogo;
    EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
    EXPECT_TRUE(respondedor.mensagens().isEmpty());
}
