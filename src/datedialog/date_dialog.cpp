#include "datedialog/dialogo_data.h"

#include "ui/error_report.h"
#include "ui/fonts.h"
#include "ui/message_dialog.h"
#include "ui/window_placement.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <qdrawutil.h>
#include <algorithm>

TDialogoData* DialogoData = nullptr;

namespace {

const QString TituloDiaJuliano = QStringLiteral("Dia Juliano");
const QString TituloDataEstelar = QStringLiteral("Data Estelar");

// Julian day numbers of 14/09/1752 and 31/12/9999, the range of the date picker.
constexpr std::int64_t MenorDiaJuliano = 2361222;
constexpr std::int64_t MaiorDiaJuliano = 5373484;
constexpr std::int64_t DigitosDataEstelar = 5;

// A panel with a raised outer bevel, a border and a lowered inner bevel. The
// outer bevel is QFrame's own; the inner one QFrame cannot draw.
class PainelDuploChanfro : public QFrame {
public:
    PainelDuploChanfro(QWidget* pai, int borda) : QFrame(pai), borda_(borda)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }

protected:
    void paintEvent(QPaintEvent* evento) override
    {
        QFrame::paintEvent(evento);
        QPainter pintor(this);
        const int recuo = lineWidth() + borda_;
        qDrawShadePanel(&pintor, rect().adjusted(recuo, recuo, -recuo, -recuo), palette(), true, 1);
    }

private:
    int borda_;
};

QFrame* Painel(QWidget* pai, QFrame::Shadow sombra)
{
    auto* painel = new QFrame(pai);
    painel->setFrameStyle(QFrame::Panel | sombra);
    painel->setLineWidth(1);
    return painel;
}

QString Separador(const std::string& separador) { return QString::fromStdString(separador); }

// The characters a key types, as the key filter sees them: none for the keys
// the dialog itself uses (default and cancel
// buttons, focus moves) or that type nothing (Delete among them); Backspace
// and Ctrl+letter as their control characters whatever text the platform
// attaches, so that Ctrl+V (22) is refused even where it comes without text.
QString CaracteresDaTecla(const QKeyEvent* evento)
{
    const int tecla = evento->key();
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    case Qt::Key_Backspace:
        return QString(QChar(8));
    default:
        break;
    }
    const Qt::KeyboardModifiers modificadores = evento->modifiers();
    if ((modificadores & Qt::ControlModifier) && !(modificadores & Qt::AltModifier) &&
        tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
        return QString(QChar(tecla - Qt::Key_A + 1));
    return evento->text();
}

} // namespace

TDialogoData::TDialogoData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogoData"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowStaysOnTopHint); // above the stay-on-top main window
    setModal(true);
    setFixedSize(215, 88);
    setFont(Ui::FontePadrao());

    // Created in tab order: the buttons first, then the edit.
    Ferramentas = Painel(this, QFrame::Raised);
    Ferramentas->setObjectName(QStringLiteral("Ferramentas"));
    Ferramentas->setGeometry(0, 52, 215, 36);

    BotoesFundo = Painel(Ferramentas, QFrame::Sunken);
    BotoesFundo->setObjectName(QStringLiteral("BotoesFundo"));
    BotoesFundo->setGeometry(49, 1, 165, 34);

    BotaoOk = new QPushButton(QStringLiteral("OK"), BotoesFundo);
    BotaoOk->setObjectName(QStringLiteral("BotaoOk"));
    BotaoOk->setGeometry(5, 5, 75, 25);
    BotaoOk->setDefault(true);

    BotaoCancelar = new QPushButton(QStringLiteral("Cancelar"), BotoesFundo);
    BotaoCancelar->setObjectName(QStringLiteral("BotaoCancelar"));
    BotaoCancelar->setGeometry(85, 5, 75, 25);

    DialogoFundo = new PainelDuploChanfro(this, 4);
    DialogoFundo->setObjectName(QStringLiteral("DialogoFundo"));
    DialogoFundo->setGeometry(0, 0, 215, 52);

    EditDataTitulo = new QLabel(QStringLiteral("Especifique a nova data:"), DialogoFundo);
    EditDataTitulo->setObjectName(QStringLiteral("EditDataTitulo"));
    // The label keeps its right edge beside the edit and grows leftwards where
    // the stand-in font writes the text wider than the design's 118 pixels.
    EditDataTitulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int largura =
        std::max(118, EditDataTitulo->fontMetrics().horizontalAdvance(EditDataTitulo->text()) + 1);
    EditDataTitulo->setGeometry(15 + 118 - largura, 18, largura, 13);

    EditData = new QLineEdit(DialogoFundo);
    EditData->setObjectName(QStringLiteral("EditData"));
    EditData->setGeometry(136, 15, 65, 21);
    EditData->installEventFilter(this);

    setTabOrder(BotaoOk, BotaoCancelar);
    setTabOrder(BotaoCancelar, EditData);

    connect(BotaoOk, &QPushButton::clicked, this, Ui::Protegido([this](bool) { BotaoOkClick(); }));
    connect(BotaoCancelar, &QPushButton::clicked, this,
            Ui::Protegido([this](bool) { BotaoCancelarClick(); }));

    DialogoData = this;
}

TDialogoData::~TDialogoData()
{
    if (DialogoData == this)
        DialogoData = nullptr;
}

void TDialogoData::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Each opening, not the window manager's re-showing after a restore.
    if (!evento->spontaneous())
        FormActivate();
}

void TDialogoData::FormActivate()
{
    Util::CentralizarJanela(this);
    EditData->setText(TextoData);
    const QString decimal = Separador(Util::Configuracao().separadorDecimal);
    if (!decimal.isEmpty() && TextoData.contains(decimal)) {
        setWindowTitle(TituloDataEstelar);
        TeclaExtra = decimal;
    } else {
        setWindowTitle(TituloDiaJuliano);
        TeclaExtra = Separador(Util::Configuracao().separadorMilhares);
    }
}

bool TDialogoData::EditDataKeyPress(QChar& tecla)
{
    const bool aceita = tecla == QChar(u'\b') || tecla == QChar(u'.') ||
                        (tecla >= QChar(u'0') && tecla <= QChar(u'9')) ||
                        (TeclaExtra.size() == 1 && tecla == TeclaExtra.front());
    if (!aceita)
        tecla = QChar();
    return aceita;
}

bool TDialogoData::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == EditData && evento->type() == QEvent::KeyPress) {
        for (QChar caractere : CaracteresDaTecla(static_cast<QKeyEvent*>(evento))) {
            if (!EditDataKeyPress(caractere))
                return true; // swallowed: the edit never sees it
        }
    } else if (objeto == EditData && evento->type() == QEvent::InputMethod) {
        // Composed characters (dead keys, input methods) pass the same filter.
        auto* entrada = static_cast<QInputMethodEvent*>(evento);
        if (!entrada->commitString().isEmpty()) {
            QString aceitos;
            for (QChar caractere : entrada->commitString()) {
                if (EditDataKeyPress(caractere))
                    aceitos += caractere;
            }
            entrada->setCommitString(aceitos, entrada->replacementStart(),
                                     entrada->replacementLength());
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TDialogoData::BotaoOkClick()
{
    const QString texto = EditData->text();
    const std::string textoUtf8 = texto.toStdString();
    QString recusa;
    if (windowTitle() == TituloDiaJuliano) {
        const std::int64_t dia = Util::TextoAgrupadoParaInteiro(textoUtf8);
        if (dia < MenorDiaJuliano || dia > MaiorDiaJuliano)
            recusa = QStringLiteral("A data fornecida está em um intervalo invalido!\r"
                                    "Entre com um valor no intervalo: 2.361.222...5.373.484.");
    } else if (windowTitle() == TituloDataEstelar) {
        if (Util::DigitosInteiros(textoUtf8) != DigitosDataEstelar)
            recusa = QStringLiteral("A data fornecida está com o formato invalido!\r"
                                    "Entre com uma data com ") +
                     QString::fromStdString(Util::InteiroParaTexto(DigitosDataEstelar)) +
                     QStringLiteral(" dígitos.");
    }

    if (!recusa.isEmpty()) {
        Util::Mensagem(recusa, Util::TipoMensagem::Erro, Util::BotaoOk, 0);
        EditData->setFocus();
    }
    // Also a rejected entry: Cancel after it hands that text back.
    TextoData = EditData->text();
    if (recusa.isEmpty())
        accept();
}

void TDialogoData::BotaoCancelarClick() { reject(); }
