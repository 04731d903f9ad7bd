#pragma once
// Fixture for tests that drive a main window through its named controls and
// read the messages it shows (answered as they open).

#include "mainwindow/aplicativo.h"
#include "modal_answerer.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

class JanelaDeTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        janela_ = std::make_unique<TAplicativo>();
        inicio_ = respondedor_.mensagens().size();
    }

    QLineEdit* Edit(const char* nome) const
    {
        auto* edit = janela_->findChild<QLineEdit*>(QString::fromLatin1(nome));
        if (edit == nullptr)
            ADD_FAILURE() << "no edit named " << nome;
        return edit;
    }

    void Escrever(const char* nome, const char* texto) const
    {
        Edit(nome)->setText(QString::fromUtf8(texto));
    }
    QString Ler(const char* nome) const { return Edit(nome)->text(); }

    // Messages shown since the window was created.
    QList<MensagemVista> Mensagens() const { return respondedor_.mensagens().mid(inicio_); }
    qsizetype MensagensNovas() const { return respondedor_.mensagens().size() - inicio_; }

    RespondedorModal respondedor_;
    std::unique_ptr<TAplicativo> janela_;
    qsizetype inicio_ = 0;
};
