// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// A monkey on the real window: with a fixed seed, thousands of random
// events over every control (clicks, keys, typed and pasted texts, spinner
// holds, pages, modes, the fictional switch, clock ticks, the date entry
// dialog, the tray), every message answered. After each event:
// - no exception has escaped a handler;
// - each output shows either what it showed before or what the core
//   computes from the texts the page shows now, and the latter whenever the
//   event changed an input the output is calculated from;
// - a tick shows at most one message, and a clock the page cannot follow is
//   reported once, again only after a tick has gone through;
// - the window shown again in automatic mode catches up with the clock as a
//   tick does, sets its pickers by the tick's rule, and reports by it.
#include "window_fixture.h"

#include "calc/calendar.h"
#include "calc/civil_stardate.h"
#include "calc/distance_input.h"
#include "calc/distances.h"
#include "calc/fictional_stardate.h"
#include "calc/warp.h"
#include "desktop/program.h"
#include "widgets/spinner.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <deque>
#include <optional>
#include <random>

namespace {

constexpr std::uint32_t kSemente = 20240517;
constexpr int kEventos = 12000;

// Texts for the inputs: numbers in the page's forms, lone separators,
// exponents, out-of-range figures, foreign characters.
const char* const kTextos[] = {
    "1",       "5",          "9,99",      "9,995",
    "9,996",   "10",         "11",        "0",
    "-1",      "-3",         "1.000",     "-1.000",
    "1.000,5", ",",          ".",         "-",
    "e",       "E5",         "1e4932",    "1e-4940",
    "-2,5e3",  "0,0001",     "1881",      "32767",
    "365,25",  "abc",        "1.5",       "1,2,3",
    "٫",       "1\u202F000", " 4 2 ",     "99999999999999999999",
    "1e19",    "2.451.545",  "51545,250", "41003,1",
    "-1003,9", "",
};

const QDate kDatasDoRelogio[] = {
    QDate(1752, 9, 13),  QDate(1752, 9, 14),  QDate(1974, 1, 1),   QDate(2024, 2, 29),
    QDate(2024, 5, 17),  QDate(2323, 12, 31), QDate(9649, 12, 31), QDate(9650, 1, 1),
    QDate(9999, 12, 31), QDate(10000, 1, 1),
};

std::string Padrao(const QString& texto)
{
    return texto.toStdString();
}

class Macaco : public JanelaDeTeste {
  protected:
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        // Only the monkey's ticks come: no timer fires by itself meanwhile.
        janela_->Contador->setInterval(24 * 60 * 60 * 1000);
        janela_->Contador->start();
        respondedor_.DefinirAcao([this](QWidget* janela) {
            ASSERT_EQ(janela, janela_->Dialogo()) << "another modal window opened";
            NoDialogo(janela_->Dialogo());
        });
        Mostrar();
        // A popup (the calendar's month menu, say) runs a loop of its own until
        // it closes: close it as soon as that loop turns, as a click beside it
        // would.
        fechaPopups_.setInterval(0);
        QObject::connect(&fechaPopups_, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        fechaPopups_.start();
        for (QLineEdit* edit : janela_->findChildren<QLineEdit*>())
            (edit->isReadOnly() ? resultados_ : entradas_).push_back(edit);
        spinners_ = janela_->findChildren<AjusteNumerico*>();
    }

    int Sorteio(int n) { return std::uniform_int_distribution<int>(0, n - 1)(aleatorio_); }
    template <class T> T& Um(std::vector<T>& v) { return v[Sorteio(static_cast<int>(v.size()))]; }
    template <class T> T Um(const QList<T>& v) { return v[Sorteio(static_cast<int>(v.size()))]; }

    QString TextoAleatorio()
    {
        switch (Sorteio(6)) {
        case 0: { // bytes that are no UTF-8, as a paste may bring them
            QByteArray bytes;
            for (int i = Sorteio(12); i >= 0; --i)
                bytes.append(static_cast<char>(Sorteio(256)));
            return QString::fromUtf8(bytes);
        }
        case 1: // digits by the hundred thousand; the edit keeps its maximum length
            return Sorteio(20) == 0 ? QString(1 << 20, QLatin1Char('9'))
                                    : QString(Sorteio(40), QLatin1Char('1'));
        default:
            return QString::fromUtf8(kTextos[Sorteio(std::size(kTextos))]);
        }
    }

    // --- Events ---------------------------------------------------------------

    // Types the text key by key; characters that are no printable ASCII come
    // as a key the keyboard does not name, carrying the character.
    static void Teclar(QWidget* alvo, const QString& texto)
    {
        for (const QChar c : texto) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
                QTest::keyClick(alvo, static_cast<char>(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, QString(c), {});
        }
    }

    void Clicar()
    {
        QList<QWidget*> visiveis;
        for (QWidget* w : janela_->findChildren<QWidget*>())
            if (w->window() == janela_.get() && w->isVisible() && w->isEnabled() &&
                w->width() > 0 && w->height() > 0)
                visiveis.append(w);
        if (visiveis.isEmpty())
            return;
        QWidget* alvo = Um(visiveis);
        const QPoint ponto(Sorteio(alvo->width()), Sorteio(alvo->height()));
        Registrar("click " + alvo->objectName() + " " + alvo->metaObject()->className());
        QTest::mouseClick(alvo, Qt::LeftButton, {}, ponto);
    }

    void Tecla()
    {
        static const Qt::Key teclas[] = {
            Qt::Key_0,      Qt::Key_1,     Qt::Key_5,     Qt::Key_9,         Qt::Key_Comma,
            Qt::Key_Period, Qt::Key_Minus, Qt::Key_E,     Qt::Key_A,         Qt::Key_Up,
            Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right, Qt::Key_Backspace, Qt::Key_Delete,
            Qt::Key_Home,   Qt::Key_End,   Qt::Key_Tab,   Qt::Key_Backtab,   Qt::Key_Return,
            Qt::Key_PageUp, Qt::Key_Space, Qt::Key_Z,     Qt::Key_V,         Qt::Key_F1,
            Qt::Key_Escape,
        };
        const Qt::Key tecla = teclas[Sorteio(std::size(teclas))];
        Qt::KeyboardModifiers modificadores;
        if (Sorteio(8) == 0)
            modificadores = Qt::ControlModifier;
        QWidget* alvo = QApplication::focusWidget();
        if (alvo == nullptr || alvo->window() != janela_.get() || Sorteio(3) == 0) {
            QWidget* const pickers[] = {janela_->DataTerrestre, janela_->HoraTerrestre};
            const int k = Sorteio(6);
            alvo = k < 3 ? Um(entradas_) : k < 4 ? Um(resultados_) : pickers[Sorteio(2)];
        }
        Registrar("key " + QString::number(tecla, 16) + " on " + alvo->objectName());
        QTest::keyClick(alvo, tecla, modificadores);
    }

    void Digitar()
    {
        QLineEdit* edit = Um(entradas_);
        const QString texto = TextoAleatorio().left(30);
        Registrar("type \"" + texto + "\" into " + edit->objectName());
        edit->setFocus();
        // Each key is a change of its own, after which a calculation that
        // fails keeps the texts of the one before: the page is held to what
        // it showed before the last key.
        Teclar(edit, texto.chopped(texto.isEmpty() ? 0 : 1));
        Lembrar();
        Teclar(edit, texto.right(1));
    }

    void Colar()
    {
        // Through the edit menu's Paste, which a read-only edit does not offer.
        QLineEdit* edit = Um(entradas_);
        const QString texto = TextoAleatorio();
        Registrar("paste " + QString::number(texto.size()) + " characters \"" + texto.left(20) +
                  "\" into " + edit->objectName());
        QGuiApplication::clipboard()->setText(texto);
        if (Sorteio(2) == 0)
            edit->selectAll();
        edit->paste();
    }

    // Holds an arrow of a spinner on the page shown through the pause and a
    // repeat or two, then lets go. The repeat's ticks are the monkey's, like
    // the clock's: their count is drawn, not left to the scheduler. False when
    // no spinner is shown.
    bool SegurarSpinner()
    {
        QList<AjusteNumerico*> visiveis;
        for (AjusteNumerico* ajuste : spinners_)
            if (ajuste->isVisible() && ajuste->isEnabled())
                visiveis.append(ajuste);
        if (visiveis.isEmpty())
            return false;
        AjusteNumerico* ajuste = Um(visiveis);
        const QPoint seta(ajuste->width() / 2, Sorteio(2) ? 2 : ajuste->height() - 3);
        Registrar("hold " + ajuste->objectName());
        QTest::mousePress(ajuste, Qt::LeftButton, {}, seta);
        auto* repeticao = ajuste->findChild<QTimer*>();
        EXPECT_NE(repeticao, nullptr);
        // The pause's end and perhaps one steady repeat, while the spinner
        // still repeats.
        for (int tiques = 1 + Sorteio(2); repeticao && repeticao->isActive() && tiques > 0;
             --tiques)
            EXPECT_TRUE(QMetaObject::invokeMethod(repeticao, "timeout"));
        QTest::mouseRelease(ajuste, Qt::LeftButton, {}, seta);
        return true;
    }

    void Paginas()
    {
        janela_->Paginas->setCurrentIndex(Sorteio(janela_->Paginas->count()));
        janela_->PaginaDobraPaginas->setCurrentIndex(Sorteio(janela_->PaginaDobraPaginas->count()));
        Registrar("pages " + QString::number(janela_->Paginas->currentIndex()));
    }

    void Modo()
    {
        QToolButton* botao =
            janela_->BotaoEditar->isEnabled() ? janela_->BotaoEditar : janela_->BotaoAjustar;
        Registrar("mode " + botao->objectName());
        botao->click();
    }

    void Ficcional()
    {
        Registrar("switch");
        janela_->OpcaoFormato->click();
    }

    // The icon's mouse actions as the icon reports them, and the menu's items.
    void Bandeja()
    {
        switch (Sorteio(5)) {
        case 0:
            Registrar("tray trigger");
            ativou_ = !(janela_->isVisible() && !janela_->isMinimized());
            Q_EMIT janela_->DadosIcone->activated(QSystemTrayIcon::Trigger);
            break;
        case 1:
            Registrar("tray double click");
            ativou_ = true;
            Q_EMIT janela_->DadosIcone->activated(QSystemTrayIcon::DoubleClick);
            break;
        case 2:
            Registrar("tray context menu");
            Q_EMIT janela_->DadosIcone->activated(QSystemTrayIcon::Context);
            janela_->MenuFlutuante->hide();
            break;
        default: {
            QAction* item = Sorteio(2) ? janela_->MenuExpandir
                                       : (Sorteio(2) ? janela_->MenuRecolher : janela_->MenuSobre);
            Registrar("menu " + item->objectName());
            ativou_ = item == janela_->MenuExpandir;
            item->trigger();
        }
        }
    }

    void Tique()
    {
        if (!janela_->Contador->isActive())
            return;
        const QDate data = Sorteio(3) == 0
                               ? QDate(1752 + Sorteio(8300), 1 + Sorteio(12), 1 + Sorteio(28))
                               : kDatasDoRelogio[Sorteio(std::size(kDatasDoRelogio))];
        AjustarRelogio(data, QTime(Sorteio(24), Sorteio(60), Sorteio(60)));
        Registrar("tick " + agora_.toString(Qt::ISODate) +
                  (janela_->OpcaoFormato->isChecked() ? " fictional" : ""));

        const qsizetype antes = Mensagens().size();
        JanelaDeTeste::Tique();
        bool relatar = false;
        if (!DiaDoRelogio()) {
            relatar = !falhaRelatada_;
            falhaRelatada_ = true;
        } else {
            falhaRelatada_ = false;
            tiqueCompleto_ = true;
        }
        ConferirRelato("tick", antes, relatar, 1);
    }

    // The day the page follows the clock on in automatic mode; none where the
    // page cannot follow it.
    std::optional<double> DiaDoRelogio() const
    {
        const Calc::Resultado<double> dia =
            Calc::DataDoRelogio(ValorDaData(agora_.date()), janela_->OpcaoFormato->isChecked());
        if (!dia || !Calc::DiaDoCalendario(*dia))
            return std::nullopt;
        return *dia;
    }

    // Shown in automatic mode, the window sets its pickers from the clock by
    // the tick's rule; shown again after hiding, the page first catches up
    // with the clock as a tick would. A clock the page cannot follow is
    // reported by the tick's rule: once, again only after a tick has gone
    // through.
    void AoMostrar(qsizetype antes, bool estavaOculta)
    {
        bool relatar = false;
        if (!DiaDoRelogio()) {
            relatar = !falhaRelatada_;
            falhaRelatada_ = true;
        } else if (estavaOculta) {
            falhaRelatada_ = false;
            retorno_ = true;
        }
        ConferirRelato("showing", antes, relatar, estavaOculta || relatar ? 1 : 0);
    }

    // The messages shown since `antes`: the general error report exactly when
    // `relatar`, at most one other message (the stardate's note on a year
    // before the reference), and at most `maximo` in all.
    void ConferirRelato(const char* quando, qsizetype antes, bool relatar, qsizetype maximo)
    {
        const QString titulo = QString::fromUtf8(kTituloDoPrograma);
        qsizetype relatos = 0, outras = 0;
        std::string textos;
        for (const MensagemExibida& vista : Mensagens().mid(antes)) {
            ++(vista.titulo == titulo ? relatos : outras);
            textos += " \"" + vista.texto.toStdString() + "\"";
        }
        ASSERT_EQ(relatos, relatar ? 1 : 0)
            << quando << ": a failing clock is reported once until a tick goes through;" << textos;
        ASSERT_LE(outras, 1) << quando << " showed a message twice:" << textos;
        ASSERT_LE(relatos + outras, maximo) << quando << " showed more than one message:" << textos;
    }

    // Inside the date entry dialog: random keys and texts, then OK, Cancel,
    // Enter or Esc; a refused entry is cancelled after its message.
    void NoDialogo(TDialogoData* dialogo)
    {
        for (int i = Sorteio(4); i > 0; --i) {
            if (Sorteio(2) == 0)
                Teclar(dialogo->EditData, TextoAleatorio().left(12));
            else
                dialogo->EditData->setText(TextoAleatorio().left(40));
        }
        switch (Sorteio(4)) {
        case 0:
            dialogo->BotaoCancelar->click();
            break;
        case 1:
            QTest::keyClick(dialogo->EditData, Qt::Key_Escape);
            break;
        case 2:
            QTest::keyClick(dialogo->EditData, Qt::Key_Return);
            break;
        default:
            dialogo->BotaoOk->click();
        }
        if (dialogo->isVisible())
            dialogo->BotaoCancelar->click();
    }

    void Converter()
    {
        QToolButton* botao = Sorteio(2) ? janela_->BotaoCalcularDJ : janela_->BotaoCalcularDE;
        if (!botao->isEnabled())
            return;
        Registrar("dialog from " + botao->objectName());
        botao->click();
    }

    // --- The page against the core ----------------------------------------------

    // Inputs and outputs of one calculation, and their texts before the event.
    struct Secao {
        QList<QWidget*> entradas;
        QList<QWidget*> saidas;
        QStringList antesEntradas;
        QStringList antesSaidas;
    };

    static QStringList Textos(const QList<QWidget*>& controles)
    {
        QStringList textos;
        for (const QWidget* c : controles) {
            if (const auto* edit = qobject_cast<const QLineEdit*>(c))
                textos.append(edit->text());
            else
                textos.append(static_cast<const QLabel*>(c)->text());
        }
        return textos;
    }

    static bool Mudou(const Secao& secao) { return Textos(secao.entradas) != secao.antesEntradas; }

    // Nothing to compare where the event changed neither inputs nor outputs.
    static bool Parada(const Secao& secao)
    {
        return !Mudou(secao) && Textos(secao.saidas) == secao.antesSaidas;
    }

    // Each output shows what it showed or what the core gives for the inputs
    // shown; the latter for certain when the page has calculated (`calculou`).
    void Conferir(const char* nome, Secao& secao, const std::optional<QStringList>& doNucleo,
                  bool calculou)
    {
        const QStringList saidas = Textos(secao.saidas);
        for (qsizetype i = 0; i < saidas.size(); ++i) {
            const bool comoAntes = saidas[i] == secao.antesSaidas[i];
            const bool comoONucleo = doNucleo && saidas[i] == (*doNucleo)[i];
            EXPECT_TRUE(comoAntes || comoONucleo)
                << nome << ": " << secao.saidas[i]->objectName().toStdString() << " shows \""
                << saidas[i].toStdString() << "\"";
            if (calculou && doNucleo) {
                EXPECT_TRUE(comoONucleo)
                    << nome << ": " << secao.saidas[i]->objectName().toStdString() << " shows \""
                    << saidas[i].toStdString() << "\", the core \"" << (*doNucleo)[i].toStdString()
                    << "\"";
            }
        }
    }

    void Lembrar()
    {
        for (Secao* s : {&fdt_, &ftd_, &dtf_, &distancias_, &data_}) {
            s->antesEntradas = Textos(s->entradas);
            s->antesSaidas = Textos(s->saidas);
        }
        tiqueCompleto_ = false;
        retorno_ = false;
    }

    void ConferirPagina()
    {
        using Q = QString;
        const auto t = [](QLineEdit* e) { return Padrao(e->text()); };
        TAplicativo& j = *janela_;

        if (!Parada(fdt_)) {
            const auto r = Calc::CalculoDobra1(t(j.FatorValor1), t(j.DistaValor1));
            std::optional<QStringList> n;
            if (r)
                n = QStringList{Q::fromStdString(r->tempo), Q::fromStdString(r->velocidadeMultiplo),
                                Q::fromStdString(r->velocidadeReal)};
            // A negative distance typed is refused with a message and not calculated.
            const bool fatorMudou = j.FatorValor1->text() != fdt_.antesEntradas[0];
            Conferir("FDT", fdt_, n,
                     Mudou(fdt_) && (fatorMudou || Calc::LerDistancia(t(j.DistaValor1)) >= 0));
        }
        if (!Parada(ftd_)) {
            const auto r =
                Calc::CalculoDobra2(t(j.FatorValor2), t(j.TempoTotalReal2a), t(j.TempoTotalReal2d),
                                    t(j.TempoTotalReal2h), t(j.TempoTotalReal2m));
            std::optional<QStringList> n;
            if (r)
                n = QStringList{Q::fromStdString(r->distancia)};
            Conferir("FTD", ftd_, n, Mudou(ftd_));
        }
        if (!Parada(dtf_)) {
            const auto r =
                Calc::CalculoDobra3(t(j.DistaValor3), t(j.TempoTotalReal3a), t(j.TempoTotalReal3d),
                                    t(j.TempoTotalReal3h), t(j.TempoTotalReal3m));
            std::optional<QStringList> n;
            if (r)
                n = QStringList{Q::fromStdString(r->fator)};
            Conferir("DTF", dtf_, n, Mudou(dtf_));
        }
        if (!Parada(distancias_)) {
            const auto r = Calc::CalculoDistaX(t(j.DistaValorAL));
            std::optional<QStringList> n;
            if (r)
                n = QStringList{Q::fromStdString(r->parsecs),
                                Q::fromStdString(r->unidadesAstronomicas),
                                Q::fromStdString(r->quilometros)};
            Conferir("Distâncias", distancias_, n, Mudou(distancias_));
        }
        if (tiqueCompleto_ || retorno_ || !Parada(data_)) {
            // The stardate page follows its pickers; each field shows what it
            // showed, or what the system now chosen gives. A tick that went
            // through has recalculated all of it; so has the catch-up at a
            // showing, and the pickers set after it agree with it.
            const double data = j.ValorDataTerrestre();
            const double hora = j.ValorHoraTerrestre();
            std::optional<QStringList> n;
            if (j.OpcaoFormato->isChecked()) {
                const auto f = Calc::CalculoDataEF(data, hora);
                if (f)
                    n = QStringList{QString(), Q::fromStdString(f->dataEstelar),
                                    data_.antesSaidas[2]};
            } else {
                const Calc::DataCivil c = Calc::CalculoDataER(data, hora);
                n = QStringList{
                    Q::fromStdString(c.textoDiaJuliano), Q::fromStdString(c.dataEstelar),
                    c.dataPorExtenso ? Q::fromStdString(*c.dataPorExtenso) : data_.antesSaidas[2]};
            }
            Conferir("Data Estelar", data_, n, tiqueCompleto_ || retorno_);
        }
    }

    void Registrar(const QString& evento)
    {
        recentes_.push_back(QString::number(indice_) + ": " + evento);
        if (recentes_.size() > 12)
            recentes_.pop_front();
    }

    std::string Recentes() const
    {
        std::string texto = "seed " + std::to_string(kSemente) + ", last events:\n";
        for (const QString& e : recentes_)
            texto += "  " + e.toStdString() + "\n";
        return texto;
    }

    // One event, drawn by weight.
    void Evento()
    {
        const int sorteio = Sorteio(40);
        if (sorteio < 10) {
            Clicar();
        } else if (sorteio < 18) {
            Tecla();
        } else if (sorteio < 22) {
            Digitar();
        } else if (sorteio < 26) {
            Colar();
        } else if (sorteio < 31) {
            Tique();
        } else if (sorteio < 32) {
            Paginas();
        } else if (sorteio < 33) {
            Modo();
        } else if (sorteio < 34) {
            Ficcional();
        } else if (sorteio < 35) {
            Bandeja();
        } else if (sorteio < 37) {
            Converter();
        } else if (sorteio < 38) {
            if (holds_ > 0 && SegurarSpinner())
                --holds_;
        } else if (!janela_->isVisible()) {
            Registrar("show");
            ativou_ = true;
            janela_->MenuExpandir->trigger();
        }
    }

    std::mt19937 aleatorio_{kSemente};
    std::vector<QLineEdit*> entradas_, resultados_;
    QList<AjusteNumerico*> spinners_;
    Secao fdt_, ftd_, dtf_, distancias_, data_;
    bool falhaRelatada_ = false;
    bool tiqueCompleto_ = false;
    bool retorno_ = false; // the window shown again has caught up with the clock
    bool ativou_ = false;  // the event showed the window (FormActivate)
    int holds_ = 4;
    int indice_ = 0;
    std::deque<QString> recentes_;
    QTimer fechaPopups_;
};

TEST_F(Macaco, ThousandsOfRandomEventsKeepThePageWithTheCore)
{
    TAplicativo& j = *janela_;
    fdt_ = {{j.FatorValor1, j.DistaValor1},
            {j.TempoTotalReal1, j.VelocidadeMult1, j.VelocidadeReal1},
            {},
            {}};
    ftd_ = {{j.FatorValor2, j.TempoTotalReal2a, j.TempoTotalReal2d, j.TempoTotalReal2h,
             j.TempoTotalReal2m},
            {j.DistaValor2},
            {},
            {}};
    dtf_ = {{j.DistaValor3, j.TempoTotalReal3a, j.TempoTotalReal3d, j.TempoTotalReal3h,
             j.TempoTotalReal3m},
            {j.FatorValor3},
            {},
            {}};
    distancias_ = {{j.DistaValorAL}, {j.DistaValorPC, j.DistaValorUA, j.DistaValorKM}, {}, {}};
    data_ = {{}, {j.DataJuliana, j.DataEstelar, j.DataExtn}, {}, {}};

    for (indice_ = 0; indice_ < kEventos; ++indice_) {
        Lembrar();
        const bool oculta = !j.isVisible();
        const qsizetype antes = Mensagens().size();
        try {
            Evento();
            // What the event left for the loop's next turn, as the messages of
            // text changes, comes before the next event.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            if (std::exchange(ativou_, false) && !j.DataTerrestre->isEnabled())
                AoMostrar(antes, oculta);
        } catch (const std::exception& e) {
            FAIL() << "an exception escaped a handler: " << e.what() << "\n" << Recentes();
        } catch (...) {
            FAIL() << "an exception escaped a handler\n" << Recentes();
        }
        ConferirPagina();
        if (HasFailure())
            FAIL() << Recentes();
        // Message boxes and the like are deleted later; let it happen now and then.
        if (indice_ % 64 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RecordProperty("messages", static_cast<int>(Mensagens().size()));
}

} // namespace
