// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/section_click.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace Controles {
namespace {

// Watches the picker's inner line edit, so the object in eventFilter is that edit and the picker
// has to be kept apart. As the picker's child, the filter is deleted with it.
class SelecaoDeSecao : public QObject {
  public:
    explicit SelecaoDeSecao(QDateTimeEdit* seletor) : QObject(seletor), seletor_(seletor) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // On the release: the press has placed the cursor in its section.
        if (evento->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
            seletor_->isEnabled()) {
            const QDateTimeEdit::Section secao = seletor_->currentSection();
            if (secao != QDateTimeEdit::NoSection)
                seletor_->setSelectedSection(secao);
        }
        // The release still goes on to the edit, after the section has been selected.
        return QObject::eventFilter(objeto, evento);
    }

  private:
    QDateTimeEdit* seletor_;
};

} // namespace

void SelecionarSecaoAoClicar(QDateTimeEdit* seletor)
{
    // The mouse events go to the inner edit, not to the picker itself. Without such an edit
    // nothing is installed.
    if (auto* texto = seletor->findChild<QLineEdit*>())
        texto->installEventFilter(new SelecaoDeSecao(seletor));
}

} // namespace Controles
