// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/spinner.h"

#include "util/number_text.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>

namespace Controles {

namespace {

enum class Seta { Nenhuma, Acima, Abaixo };

// Auto-repeat as the platform's spin boxes do it: a pause, then steady steps.
constexpr int kPausaAntesDeRepetir = 400;
constexpr int kIntervaloDeRepeticao = 60;

} // namespace

// A QObject child of the spinner, so that Qt deletes it with the widget.
struct AjusteNumerico::Estado : QObject {
    explicit Estado(AjusteNumerico* dono, Qt::Orientation o) : QObject(dono), orientacao(o)
    {
        repetir.setParent(this); // among the spinner's children, as its other parts are
        repetir.setSingleShot(false);
    }

    Qt::Orientation orientacao;
    // Held as a QObject: the filter sees the edit's last events from inside
    // ~QWidget, when it is no longer a QLineEdit, and a QPointer<QLineEdit>
    // would cast it down to one to compare it.
    QPointer<QObject> vigiado;
    int minimo = 0;
    int maximo = 100;
    int posicao = 0;
    Seta pressionada = Seta::Nenhuma;
    bool sobASeta = false;
    bool pressaoDoSistema = false; // the press came from the window system
    QTimer repetir;

    void Soltar()
    {
        repetir.stop();
        pressionada = Seta::Nenhuma;
    }

    // A step may open a modal message (the DTF limit, say). The message takes
    // the mouse, so the release never reaches the spinner: ask the
    // application whether the button is still down before stepping again.
    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(vigiado.data()); }

    bool BotaoJaSolto() const
    {
        return pressaoDoSistema && !(QGuiApplication::mouseButtons() & Qt::LeftButton);
    }

    int Limitar(long long valor) const
    {
        const long long baixo = std::min(minimo, maximo);
        const long long alto = std::max(minimo, maximo);
        return static_cast<int>(std::clamp(valor, baixo, alto));
    }

    // The number the user sees wins over the stored position: the edit may
    // have been typed into since the last step. A blank edit falls back to
    // the position. At a limit nothing is written, so no change event fires.
    void Passo(int sentido)
    {
        QLineEdit* edit = Edit();
        long long lido = posicao;
        if (edit != nullptr && !edit->text().trimmed().isEmpty()) {
            lido = Util::TextoAgrupadoParaInteiro(edit->text().toStdString());
        }
        const int atual = Limitar(lido);
        const int novo = Limitar(static_cast<long long>(atual) + sentido);
        posicao = novo;
        if (novo != atual && edit != nullptr) {
            edit->setText(QString::fromStdString(Util::AgruparMilhares(novo)));
        }
    }
};

AjusteNumerico::AjusteNumerico(Qt::Orientation orientacao, QWidget* parent)
    : QWidget(parent), estado_(new Estado(this, orientacao))
{
    setFocusPolicy(Qt::NoFocus); // the bound edit keeps the keyboard
    resize(sizeHint());
    installEventFilter(this); // mouse moves and state changes, without more overrides
    connect(&estado_->repetir, &QTimer::timeout, this, [this] {
        estado_->repetir.setInterval(kIntervaloDeRepeticao);
        if (estado_->BotaoJaSolto()) {
            estado_->Soltar();
            update();
            return;
        }
        if (!estado_->sobASeta) {
            return;
        }
        if (estado_->pressionada == Seta::Acima) {
            Incrementar();
        } else if (estado_->pressionada == Seta::Abaixo) {
            Decrementar();
        }
    });
}

void AjusteNumerico::Associar(QLineEdit* edit)
{
    if (estado_->vigiado != nullptr) {
        estado_->vigiado->removeEventFilter(this);
    }
    estado_->vigiado = edit;
    if (edit == nullptr) {
        return;
    }
    edit->installEventFilter(this);
    if (parentWidget() != edit->parentWidget()) {
        setParent(edit->parentWidget());
        show();
    }
    const QRect lugar = edit->geometry();
    setGeometry(lugar.right() + 1, lugar.top(), width(), lugar.height());
}

void AjusteNumerico::DefinirIntervalo(int minimo, int maximo)
{
    estado_->minimo = minimo;
    estado_->maximo = maximo;
    estado_->posicao = estado_->Limitar(estado_->posicao);
}

// Only the stored position: the edit's text is the window's to set.
void AjusteNumerico::DefinirPosicao(int posicao)
{
    estado_->posicao = estado_->Limitar(posicao);
}

int AjusteNumerico::Posicao() const
{
    return estado_->posicao;
}
int AjusteNumerico::Minimo() const
{
    return estado_->minimo;
}
int AjusteNumerico::Maximo() const
{
    return estado_->maximo;
}
QLineEdit* AjusteNumerico::Associado() const
{
    return estado_->Edit();
}

void AjusteNumerico::Incrementar()
{
    estado_->Passo(+1);
}
void AjusteNumerico::Decrementar()
{
    estado_->Passo(-1);
}

namespace {

// Up (or right) half and down (or left) half of the spinner.
QRect MetadeAcima(const QRect& r, Qt::Orientation orientacao)
{
    if (orientacao == Qt::Vertical) {
        return {r.left(), r.top(), r.width(), r.height() / 2};
    }
    return {r.left() + r.width() / 2, r.top(), r.width() - r.width() / 2, r.height()};
}

QRect MetadeAbaixo(const QRect& r, Qt::Orientation orientacao)
{
    if (orientacao == Qt::Vertical) {
        return {r.left(), r.top() + r.height() / 2, r.width(), r.height() - r.height() / 2};
    }
    return {r.left(), r.top(), r.width() / 2, r.height()};
}

} // namespace

bool AjusteNumerico::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == this) {
        switch (evento->type()) {
        case QEvent::MouseMove: {
            // Repeating pauses while the pointer is off the pressed arrow.
            const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
            const QRect area = estado_->pressionada == Seta::Acima
                                   ? MetadeAcima(rect(), estado_->orientacao)
                                   : MetadeAbaixo(rect(), estado_->orientacao);
            const bool sob = estado_->pressionada != Seta::Nenhuma && area.contains(ponto);
            if (sob != estado_->sobASeta) {
                estado_->sobASeta = sob;
                update();
            }
            break;
        }
        case QEvent::EnabledChange:
        case QEvent::Hide:
            estado_->Soltar();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(objeto, evento);
    }
    if (objeto == estado_->vigiado && evento->type() == QEvent::KeyPress && isEnabled()) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool semModificador = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (semModificador && tecla->key() == Qt::Key_Up) {
            Incrementar();
            return true;
        }
        if (semModificador && tecla->key() == Qt::Key_Down) {
            Decrementar();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void AjusteNumerico::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const bool vertical = estado_->orientacao == Qt::Vertical;
    const struct {
        Seta seta;
        QRect area;
        QStyle::PrimitiveElement indicador;
    } partes[] = {
        {Seta::Acima, MetadeAcima(rect(), estado_->orientacao),
         vertical ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowRight},
        {Seta::Abaixo, MetadeAbaixo(rect(), estado_->orientacao),
         vertical ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowLeft},
    };
    for (const auto& parte : partes) {
        QStyleOptionButton botao;
        botao.initFrom(this);
        botao.rect = parte.area;
        botao.state |= QStyle::State_Raised;
        if (estado_->pressionada == parte.seta && estado_->sobASeta) {
            botao.state = (botao.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
        }
        style()->drawControl(QStyle::CE_PushButtonBevel, &botao, &pintor, this);

        QStyleOption seta;
        seta.initFrom(this);
        seta.rect = parte.area.adjusted(2, 2, -2, -2);
        seta.state = botao.state;
        style()->drawPrimitive(parte.indicador, &seta, &pintor, this);
    }
}

void AjusteNumerico::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(evento);
        return;
    }
    const QPoint ponto = evento->position().toPoint();
    if (MetadeAcima(rect(), estado_->orientacao).contains(ponto)) {
        estado_->pressionada = Seta::Acima;
    } else if (MetadeAbaixo(rect(), estado_->orientacao).contains(ponto)) {
        estado_->pressionada = Seta::Abaixo;
    } else {
        return;
    }
    estado_->sobASeta = true;
    estado_->pressaoDoSistema = evento->spontaneous();
    update();
    if (estado_->pressionada == Seta::Acima) {
        Incrementar();
    } else {
        Decrementar();
    }
    if (estado_->BotaoJaSolto()) {
        estado_->Soltar();
        update();
        return;
    }
    estado_->repetir.start(kPausaAntesDeRepetir);
}

void AjusteNumerico::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        estado_->Soltar();
        update();
    }
    QWidget::mouseReleaseEvent(evento);
}

QSize AjusteNumerico::sizeHint() const
{
    return estado_->orientacao == Qt::Vertical ? QSize(16, 21) : QSize(20, 21);
}

} // namespace Controles
