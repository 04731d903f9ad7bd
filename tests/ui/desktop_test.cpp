// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The desktop services: locale conventions, window centring and the
// single-instance lock.
#include "desktop/locale_setup.h"
#include "desktop/single_instance.h"
#include "desktop/window_placement.h"
#include "private_network.h"
#include "util/date_text.h"
#include "util/format_settings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

// --- Locale -----------------------------------------------------------------

TEST(Locale, SeparatorsComeFromQtsLocaleData)
{
    // A null milhares marks a locale that groups thousands with a no-break space; the loop then
    // accepts either of the two encoded below instead of one fixed text.
    struct Caso {
        QLocale::Language lingua;
        QLocale::Territory territorio;
        const char* decimal;
        const char* milhares;
        const char* data;
        const char* hora;
    };
    // The conventions are stored as UTF-8 strings, so the expected characters are encoded the same
    // way: U+202F becomes three bytes and U+00A0 two, and the comparison is byte by byte.
    const QByteArray fino = QString(QChar(0x202F)).toUtf8();
    const QByteArray inseparavel = QString(QChar(0x00A0)).toUtf8();
    const Caso casos[] = {
        {QLocale::Portuguese, QLocale::Brazil, ",", ".", "/", ":"},
        {QLocale::English, QLocale::UnitedStates, ".", ",", "/", ":"},
        {QLocale::German, QLocale::Germany, ",", ".", ".", ":"},
        {QLocale::French, QLocale::France, ",", nullptr, "/", ":"},
        {QLocale::Finnish, QLocale::Finland, ",", nullptr, ".", "."},
        // Formats with invisible or combining characters and words of their
        // own script: "d\u200F/M\u200F/yyyy", "H นาฬิกา mm นาที ss วินาที t",
        // "ཆུ་ཚོད་ h སྐར་མ་ mm:ss AP t".
        {QLocale::Arabic, QLocale::Egypt, "\u066B", "\u066C", "/", ":"},
        {QLocale::Arabic, QLocale::SaudiArabia, "\u066B", "\u066C", "/", ":"},
        {QLocale::Thai, QLocale::Thailand, ".", ",", "/", ":"},
        {QLocale::Dzongkha, QLocale::Bhutan, ".", ",", "-", ":"},
    };
    for (const Caso& caso : casos) {
        const QLocale locale(caso.lingua, caso.territorio);
        SCOPED_TRACE(locale.name().toStdString());
        // The settings are process-wide, so they go back to their defaults before each locale.
        // Otherwise a separator left over from the previous case could satisfy this one.
        Util::Configuracao() = Util::Formatos{};
        Desktop::AplicarConvencoes(locale, 2026);
        const Util::Formatos& f = Util::Configuracao();
        EXPECT_EQ(f.separadorDecimal, caso.decimal);
        if (caso.milhares != nullptr) {
            EXPECT_EQ(f.separadorMilhares, caso.milhares);
        } else {
            // French and Finnish group with a (narrow) no-break space, one character.
            EXPECT_TRUE(f.separadorMilhares == fino.toStdString() ||
                        f.separadorMilhares == inseparavel.toStdString())
                << f.separadorMilhares;
        }
        EXPECT_EQ(f.separadorData, caso.data);
        EXPECT_EQ(f.separadorHora, caso.hora);
    }
}

// Whatever the locale, each separator is one visible character that is no
// letter, and a date and a time written with them read back.
TEST(Locale, EveryLocaleGivesVisibleSeparatorsThatReadBack)
{
    const auto locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against an empty or tiny list, with which the loop below would pass without having
    // checked anything.
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        Util::Configuracao() = Util::Formatos{};
        Desktop::AplicarConvencoes(locale, 2026);
        const Util::Formatos& f = Util::Configuracao();
        for (const std::string* separador : {&f.separadorData, &f.separadorHora}) {
            const QString texto = QString::fromStdString(*separador);
            // Must stop the test on failure, because the next line reads the first character. The
            // size counts UTF-16 units, so a character needing a surrogate pair would count as 2
            // and fail as well.
            ASSERT_EQ(texto.size(), 1) << *separador;
            const QChar c = texto.at(0);
            // Other_Format catches invisible direction marks such as the U+200F in the Arabic
            // formats, which the letter, space and mark tests let through.
            EXPECT_FALSE(c.isLetterOrNumber() || c.isSpace() || c.isMark() ||
                         c.category() == QChar::Other_Format)
                << std::hex << static_cast<int>(c.unicode());
        }
        // Day 16 cannot be a month, so a text read back with day and month exchanged cannot give
        // the same date. The comparison is exact, with no tolerance.
        const double data = Util::CodificarData(2026, 12, 16);
        EXPECT_EQ(Util::LerData(Util::DataParaTexto(data)), data);
        // A time is a fraction of a day: 04:35:28 is 14400 + 2100 + 28 = 16528 seconds, divided by
        // 86400. The value read back must be the very same double.
        const double hora = (4 * 3600 + 35 * 60 + 28) / 86400.0;
        EXPECT_EQ(Util::LerHora(Util::HoraParaTexto(hora)), hora);
    }
    Util::Configuracao() = Util::Formatos{};
}

// --- Window centring ----------------------------------------------------------

TEST(CentralizarJanela, CentresTheOuterSizeOnThePrimaryScreenDroppingFractionsTowardZero)
{
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    // The odd sizes leave fractions to drop. The last size exceeds the screen, so the differences
    // are negative: without a frame, -201 / 2 gives -100, where rounding down would give -101.
    for (const QSize tamanho : {QSize(301, 201), QSize(244, 232), tela.size() + QSize(201, 101)}) {
        SCOPED_TRACE(tamanho.width());
        QWidget janela;
        janela.resize(tamanho);
        janela.show();
        Desktop::CentralizarJanela(&janela);
        const QRect externo = janela.frameGeometry();
        // The screen's own origin is subtracted first, so the check also holds when the primary
        // screen does not start at 0,0. The frame counts as part of the window's size.
        EXPECT_EQ(externo.x() - tela.x(), (tela.width() - externo.width()) / 2);
        EXPECT_EQ(externo.y() - tela.y(), (tela.height() - externo.height()) / 2);
    }
    Desktop::CentralizarJanela(nullptr); // swallowed
}

// --- Single instance ------------------------------------------------------------

namespace {

// Sets or removes one environment variable for the lifetime of the object and puts the earlier
// state back in the destructor. The name is kept as a bare pointer, so its text must outlive the
// object, as the string literals used here do.
class VariavelDeAmbiente {
  public:
    VariavelDeAmbiente(const char* nome, const QByteArray* valor) : nome_(nome)
    {
        // Asked separately because qgetenv returns an empty array both for an unset variable and
        // for one set to nothing. Both reads must come before the variable is changed.
        existia_ = qEnvironmentVariableIsSet(nome);
        antigo_ = qgetenv(nome);
        if (valor != nullptr) {
            qputenv(nome, *valor);
        } else {
            qunsetenv(nome);
        }
    }
    ~VariavelDeAmbiente()
    {
        if (existia_) {
            qputenv(nome_, antigo_);
        } else {
            qunsetenv(nome_);
        }
    }

  private:
    const char* nome_;
    bool existia_ = false;
    QByteArray antigo_;
};

const QString kNome = QStringLiteral("Calculadora Zendralítica");
using Bloqueio = Desktop::InstanciaUnica::Bloqueio;

} // namespace

TEST(InstanciaUnica, SecondHolderIsRefusedUntilTheFirstEnds)
{
    VORTELIX_PULAR_SEM_REDE_PRIVADA();
    // Held by pointer so that the first holder can be destroyed in the middle of the test, while
    // the second one lives on.
    auto primeira = std::make_unique<Desktop::InstanciaUnica>(kNome);
    Desktop::InstanciaUnica segunda(kNome);
    Desktop::InstanciaUnica outroPrograma(QStringLiteral("Outro programa"));
    // The expected name is in lower case, with a hyphen for the space, a plain letter for the
    // accented one, and the numeric user id at the end, so two users get different names.
    EXPECT_EQ(primeira->Nome(), "calculadora-zendralitica-" + QByteArray::number(::getuid()));
    ASSERT_EQ(primeira->Adquirir(), Bloqueio::Obtido);
    EXPECT_EQ(primeira->Adquirir(), Bloqueio::Obtido) << "asking again is harmless";
    EXPECT_GE(primeira->Escuta(), 0);
    EXPECT_EQ(segunda.Adquirir(), Bloqueio::EmUso);
    EXPECT_EQ(segunda.Escuta(), -1);
    EXPECT_EQ(outroPrograma.Adquirir(), Bloqueio::Obtido);

    // Destroying the holder is what frees the name. The object that was refused before can then
    // ask again and get it, without being built anew.
    primeira.reset();
    EXPECT_EQ(segunda.Adquirir(), Bloqueio::Obtido);
}

// The name comes from the program's name and the user alone: no variable of
// the environment changes it, and the lock needs no directory at all.
TEST(InstanciaUnica, NoEnvironmentVariableSplitsTheLock)
{
    VORTELIX_PULAR_SEM_REDE_PRIVADA();
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    Desktop::InstanciaUnica primeira(kNome);
    ASSERT_EQ(primeira.Adquirir(), Bloqueio::Obtido);

    // Three rounds follow: the variables name an existing directory, then a missing one inside it,
    // and then are unset, which the null pointer stands for.
    const QByteArray outra = QFile::encodeName(raiz.path());
    const QByteArray inexistente = QFile::encodeName(raiz.path() + QStringLiteral("/nenhum"));
    const char* const variaveis[] = {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME", "TMPDIR"};
    for (const QByteArray* valor :
         {&outra, &inexistente, static_cast<const QByteArray*>(nullptr)}) {
        SCOPED_TRACE(valor ? valor->constData() : "unset");
        // Declared inside the loop so that the variables are restored after every round. The
        // second instance is declared later and so destroyed earlier, which keeps its whole life
        // under the changed environment.
        std::vector<std::unique_ptr<VariavelDeAmbiente>> ambiente;
        for (const char* variavel : variaveis)
            ambiente.push_back(std::make_unique<VariavelDeAmbiente>(variavel, valor));
        Desktop::InstanciaUnica segunda(kNome);
        EXPECT_EQ(segunda.Nome(), primeira.Nome());
        EXPECT_EQ(segunda.Adquirir(), Bloqueio::EmUso);
    }
    EXPECT_TRUE(QDir(raiz.path()).isEmpty()) << "the lock wrote a file";
}
