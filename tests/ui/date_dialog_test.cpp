// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The date entry dialog the main window owns: its controls, the kind chosen
// from the text handed in, the key filter, and the OK check that keeps the
// dialog open on a rejected entry.
#include "window_fixture.h"

#include "widgets/bevel_panel.h"

#include <QClipboard>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString RecusaDiaJuliano =
    QStringLiteral("A data fornecida está em um intervalo invalido!\n"
                   "Entre com um valor no intervalo: 2.361.222...5.373.484.");
const QString RecusaDataEstelar = QStringLiteral(
    "A data fornecida está com o formato invalido!\nEntre com uma data com 5 dígitos.");

class DialogoDeData : public JanelaDeTeste {
  protected:
    TDialogoData& Dialogo() const { return *janela_->Dialogo(); }

    // Opens the dialog modally with `texto`, as the window's buttons do, and
    // runs `acao` inside it.
    int Executar(const QString& texto, const std::function<void()>& acao)
    {
        AoAbrirDialogo([&](TDialogoData*) { acao(); });
        Dialogo().TextoData = texto;
        const int resultado = Dialogo().exec();
        respondedor_.DefinirAcao({});
        return resultado;
    }

    // Types the entry into the edit and presses OK.
    void Confirmar(const QString& entrada) const
    {
        Dialogo().EditData->setText(entrada);
        Dialogo().BotaoOk->click();
    }
};

TEST_F(DialogoDeData, ControlsHaveTheirPlacesAndTabOrder)
{
    const TDialogoData& dialogo = Dialogo();
    EXPECT_FALSE(dialogo.isVisible()); // created hidden
    EXPECT_EQ(dialogo.size(), QSize(215, 88));
    EXPECT_EQ(dialogo.minimumSize(), dialogo.maximumSize());
    EXPECT_TRUE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialogo.windowFlags() &
                 (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(dialogo.font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(dialogo.font().pixelSize(), 11); // 8 pt at 96 dpi, whatever the screen

    struct Lugar {
        const char* nome;
        const char* pai;
        QRect geometria;
    };
    const Lugar lugares[] = {
        {"Ferramentas", "DialogoData", {0, 52, 215, 36}},
        {"BotoesFundo", "Ferramentas", {49, 1, 165, 34}},
        {"BotaoOk", "BotoesFundo", {5, 5, 75, 25}},
        {"BotaoCancelar", "BotoesFundo", {85, 5, 75, 25}},
        {"DialogoFundo", "DialogoData", {0, 0, 215, 52}},
        {"EditData", "DialogoFundo", {136, 15, 65, 21}},
    };
    for (const Lugar& lugar : lugares) {
        SCOPED_TRACE(lugar.nome);
        auto* controle = dialogo.findChild<QWidget*>(QLatin1String(lugar.nome));
        ASSERT_NE(controle, nullptr);
        EXPECT_EQ(controle->parentWidget()->objectName(), QLatin1String(lugar.pai));
        EXPECT_EQ(controle->geometry(), lugar.geometria);
    }
    EXPECT_EQ(qobject_cast<QFrame*>(dialogo.Ferramentas)->frameShadow(), QFrame::Raised);
    EXPECT_EQ(qobject_cast<QFrame*>(dialogo.BotoesFundo)->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(dialogo.BotaoOk->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialogo.BotaoOk->isDefault());
    EXPECT_EQ(dialogo.BotaoCancelar->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(dialogo.EditDataTitulo->text(), QStringLiteral("Especifique a nova data:"));
    // The label ends beside the edit (x 15..132), wide enough for its text.
    const QRect rotulo = dialogo.EditDataTitulo->geometry();
    EXPECT_EQ(dialogo.EditDataTitulo->parentWidget(), static_cast<QWidget*>(dialogo.DialogoFundo));
    EXPECT_EQ(rotulo.right(), 132);
    EXPECT_EQ(rotulo.top(), 18);
    EXPECT_EQ(rotulo.height(), 13);
    EXPECT_GE(rotulo.width(), 118);
    EXPECT_GE(rotulo.width(), dialogo.EditDataTitulo->fontMetrics().horizontalAdvance(
                                  dialogo.EditDataTitulo->text()));
    EXPECT_TRUE(dialogo.EditData->text().isEmpty());

    // Tab order: the button panel comes before the edit's panel.
    QList<QWidget*> cadeia;
    QWidget* atual = dialogo.BotaoOk;
    do {
        if (atual->focusPolicy() & Qt::TabFocus)
            cadeia.append(atual);
        atual = atual->nextInFocusChain();
    } while (atual != dialogo.BotaoOk && cadeia.size() < 10);
    EXPECT_EQ(cadeia, (QList<QWidget*>{dialogo.BotaoOk, dialogo.BotaoCancelar, dialogo.EditData}));
}

TEST_F(DialogoDeData, EachOpeningChoosesTheKindFromTheTextHandedIn)
{
    // One dialog reused for every opening, switching kind both ways. The
    // caption is the name of the field the text came from.
    const struct {
        QString texto;
        const QLabel* campo;
    } casos[] = {
        {QStringLiteral("2.453.123"), janela_->DataJulianaTitulo},
        {QStringLiteral("53123,456"), janela_->DataEstelarTitulo},
        // A whole-number fictional stardate has no decimal separator.
        {QStringLiteral("41004"), janela_->DataJulianaTitulo},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        QString titulo, textoNaEdicao;
        const int resultado = Executar(caso.texto, [&] {
            titulo = Dialogo().windowTitle();
            textoNaEdicao = Dialogo().EditData->text();
            Dialogo().EditData->setText(QStringLiteral("99"));
            Dialogo().BotaoCancelar->click();
        });
        EXPECT_EQ(resultado, QDialog::Rejected);
        EXPECT_EQ(titulo, caso.campo->text().remove(QLatin1Char(':')));
        EXPECT_EQ(textoNaEdicao, caso.texto);
        EXPECT_EQ(Dialogo().TextoData, caso.texto); // Cancel hands nothing back
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(DialogoDeData, KeyFilterLetsOnlyDigitsFullStopBackspaceAndTheExtraKeyThrough)
{
    struct Caso {
        QString texto;
        QString digitado;
        QString resultado;
    };
    // Julian day: the thousands separator is the extra key, the comma is not.
    // Stardate: the decimal separator is; the full stop is taken in both.
    const Caso casos[] = {
        {QStringLiteral("2.453.123"), QStringLiteral("1a.,2 -x3"), QStringLiteral("1.23")},
        {QStringLiteral("53123,456"), QStringLiteral("1a.,2 -x3"), QStringLiteral("1.,23")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        QString digitado, aposBackspace, aposDelete, aposColar, aposComposto;
        Executar(caso.texto, [&] {
            QLineEdit* edicao = Dialogo().EditData;
            edicao->clear();
            QTest::keyClicks(edicao, caso.digitado);
            digitado = edicao->text();

            QTest::keyClick(edicao, Qt::Key_Backspace);
            aposBackspace = edicao->text();

            // Keys that type no character pass: Home, then Delete.
            QTest::keyClick(edicao, Qt::Key_Home);
            QTest::keyClick(edicao, Qt::Key_Delete);
            aposDelete = edicao->text();

            // Control characters are discarded too, so Ctrl+V (code 22) pastes nothing.
            QApplication::clipboard()->setText(QStringLiteral("777"));
            // Some platforms attach no text to it.
            for (const QString& texto : {QStringLiteral("\x16"), QString()}) {
                QKeyEvent colar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, texto);
                QApplication::sendEvent(edicao, &colar);
            }
            aposColar = edicao->text();

            // Composed characters go through the same filter.
            QInputMethodEvent composto;
            composto.setCommitString(QStringLiteral("\u00e19"));
            QApplication::sendEvent(edicao, &composto);
            aposComposto = edicao->text();
            Dialogo().BotaoCancelar->click();
        });
        EXPECT_EQ(digitado, caso.resultado);
        EXPECT_EQ(aposBackspace, caso.resultado.chopped(1));
        EXPECT_EQ(aposDelete, caso.resultado.chopped(1).mid(1));
        EXPECT_EQ(aposColar, aposDelete);
        EXPECT_EQ(aposComposto, QStringLiteral("9") + aposDelete);
    }

    QChar tecla(u'a');
    EXPECT_FALSE(Dialogo().EditDataKeyPress(tecla));
    EXPECT_TRUE(tecla.isNull()); // a refused key becomes the null character
}

TEST_F(DialogoDeData, AcceptedEntriesCloseWithOkAndAreHandedBack)
{
    struct Caso {
        QString texto;
        QString entrada;
    };
    const Caso casos[] = {
        {QStringLiteral("2.453.123"), QStringLiteral("2361222")},
        {QStringLiteral("2.453.123"), QStringLiteral("53.73.484")}, // separators anywhere
        {QStringLiteral("53123,456"), QStringLiteral("53.123,4")},
        {QStringLiteral("53123,456"),
         QStringLiteral("60346,2,5")}, // nothing after the separator is checked
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        const int resultado = Executar(caso.texto, [&] { Confirmar(caso.entrada); });
        EXPECT_EQ(resultado, QDialog::Accepted);
        EXPECT_EQ(Dialogo().TextoData, caso.entrada);
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(DialogoDeData, RejectedEntryKeepsTheDialogOpenWithTheEntryAndFocusInTheEdit)
{
    struct Caso {
        QString texto;
        QString entrada;
        QString mensagem; // as shown: the box breaks lines at "\n"
    };
    const Caso casos[] = {
        {QStringLiteral("2.453.123"), QStringLiteral("5.373.485"), RecusaDiaJuliano},
        {QStringLiteral("2.453.123"), QStringLiteral("."), RecusaDiaJuliano},
        {QStringLiteral("53123,456"), QStringLiteral("5312,34"), RecusaDataEstelar},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        const qsizetype vistasAntes = Mensagens().size();
        bool abertoAposRecusa = false;
        QString textoAposRecusa, textoDataAposRecusa;
        QWidget* focoAposRecusa = nullptr;
        const int resultado = Executar(caso.texto, [&] {
            Confirmar(caso.entrada);
            abertoAposRecusa = Dialogo().isVisible();
            textoAposRecusa = Dialogo().EditData->text();
            textoDataAposRecusa = Dialogo().TextoData;
            focoAposRecusa = Dialogo().focusWidget();
            Dialogo().BotaoCancelar->click();
        });
        EXPECT_TRUE(abertoAposRecusa);
        EXPECT_EQ(textoAposRecusa, caso.entrada);
        EXPECT_EQ(focoAposRecusa, Dialogo().EditData);
        EXPECT_EQ(textoDataAposRecusa, caso.entrada);
        // Cancel after a rejection: Cancel for the caller, the rejected entry in TextoData.
        EXPECT_EQ(resultado, QDialog::Rejected);
        EXPECT_EQ(Dialogo().TextoData, caso.entrada);

        ASSERT_EQ(Mensagens().size(), vistasAntes + 1);
        EXPECT_EQ(Mensagens().last().titulo, QStringLiteral("Erro"));
        EXPECT_EQ(Mensagens().last().icone, QMessageBox::Critical);
        EXPECT_EQ(Mensagens().last().texto, caso.mensagem);
        EXPECT_EQ(Mensagens().last().botoes, QStringList{QStringLiteral("&Ok")});
    }
}

TEST_F(DialogoDeData, CorrectedEntryAfterRejectionIsAcceptedAndTheKindStaysFixed)
{
    const int resultado = Executar(QStringLiteral("53123,456"), [&] {
        Confirmar(QStringLiteral("2451545")); // a Julian day is no stardate here
        Confirmar(QStringLiteral("51545,5"));
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(Dialogo().TextoData, QStringLiteral("51545,5"));
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens().first().texto, RecusaDataEstelar);
}

TEST_F(DialogoDeData, EnterPressesOkWhileEscAndTheCloseBoxCancel)
{
    struct Caso {
        const char* nome;
        std::function<void()> fechar;
        int resultado;
        QString textoData;
    };
    const Caso casos[] = {
        {"Enter", [&] { QTest::keyClick(Dialogo().EditData, Qt::Key_Return); }, QDialog::Accepted,
         QStringLiteral("2.460.346")},
        {"Esc", [&] { QTest::keyClick(Dialogo().EditData, Qt::Key_Escape); }, QDialog::Rejected,
         QStringLiteral("2.460.345")},
        {"caixa de fechar", [&] { Dialogo().close(); }, QDialog::Rejected,
         QStringLiteral("2.460.345")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        bool fechou = false;
        const int resultado = Executar(QStringLiteral("2.460.345"), [&] {
            Dialogo().EditData->setText(QStringLiteral("2.460.346"));
            caso.fechar();
            fechou = !Dialogo().isVisible();
        });
        EXPECT_TRUE(fechou);
        EXPECT_EQ(resultado, caso.resultado);
        EXPECT_EQ(Dialogo().TextoData, caso.textoData);
    }
}

} // namespace

// Opened, the dialog has its field focused with the old value selected: the
// first digits typed replace it, and Enter confirms what was typed. Each
// opening, also after one closed from its buttons.
TEST_F(DialogoDeData, OpensWithTheFieldFocusedAndItsTextSelectedForTyping)
{
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("2.460.345"), QStringLiteral("2460346")},
        {QStringLiteral("60345,500"), QStringLiteral("60346,250")},
        {QStringLiteral("2.460.345"), QStringLiteral("2361222")},
    };
    for (const auto& [antigo, digitado] : casos) {
        SCOPED_TRACE(antigo.toStdString());
        QWidget* foco = nullptr;
        QString selecionado;
        const int resultado = Executar(antigo, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialogo()));
            foco = QApplication::focusWidget();
            selecionado = Dialogo().EditData->selectedText();
            QTest::keyClicks(QApplication::focusWidget(), digitado);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(foco, Dialogo().EditData);
        EXPECT_EQ(selecionado, antigo);
        EXPECT_EQ(resultado, QDialog::Accepted);
        EXPECT_EQ(Dialogo().TextoData, digitado);
        // The next opening starts over whatever had the focus before.
        Dialogo().BotaoCancelar->setFocus();
    }
}
