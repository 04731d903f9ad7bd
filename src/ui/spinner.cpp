// Placeholder until the spinner lands.
#include "ui/spinner.h"
#include <QLineEdit>

// Keeps the spinner's bound edit, range and position in one heap-allocated state that the setters
// write and the getters read back unchanged. Position and range are stored independently, so the
// order of the setter calls does not matter.
struct AjusteNumerico::Estado {
    Qt::Orientation orientacao;
    QLineEdit* edit = nullptr;
    int minimo = 0, maximo = 100, posicao = 0;
};
// The braces fill only orientacao; the rest keeps its defaults, so Associado returns null until
// Associar is called.
AjusteNumerico::AjusteNumerico(Qt::Orientation o, QWidget* parent)
    : QWidget(parent), estado_(new Estado{o})
{
}
void AjusteNumerico::Associar(QLineEdit* edit) { estado_->edit = edit; }
void AjusteNumerico::DefinirIntervalo(int a, int b) { estado_->minimo = a; estado_->maximo = b; }
void AjusteNumerico::DefinirPosicao(int p) { estado_->posicao = p; }
int AjusteNumerico::Posicao() const { return estado_->posicao; }
int AjusteNumerico::Minimo() const { return estado_->minimo; }
int AjusteNumerico::Maximo() const { return estado_->maximo; }
QLineEdit* AjusteNumerico::Associado() const { return estado_->edit; }
void AjusteNumerico::Incrementar() {}
void AjusteNumerico::Decrementar() {}
bool AjusteNumerico::eventFilter(QObject* o, QEvent* e) { return QWidget::eventFilter(o, e); }
void AjusteNumerico::paintEvent(QPaintEvent*) {}
void AjusteNumerico::mousePressEvent(QMouseEvent*) {}
void AjusteNumerico::mouseReleaseEvent(QMouseEvent*) {}
// Same hint for both orientations.
QSize AjusteNumerico::sizeHint() const { return {16, 21}; }
