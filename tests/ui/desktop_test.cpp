// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The desktop services: locale conventions, window centring and the
// single-instance lock.
#include "desktop/locale_setup.h"
#include "desktop/single_instance.h"
#include "desktop/window_placement.h"
#include "util/date_text.h"
#include "util/format_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// --- Locale -----------------------------------------------------------------

TEST(Locale, SeparatorsComeFromQtsLocaleData)
{
    struct Caso {
        QLocale::Language lingua;
        QLocale::Territory territorio;
        const char* decimal;
        const char* milhares;
        const char* data;
        const char* hora;
    };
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
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        Util::Configuracao() = Util::Formatos{};
        Desktop::AplicarConvencoes(locale, 2026);
        const Util::Formatos& f = Util::Configuracao();
        for (const std::string* separador : {&f.separadorData, &f.separadorHora}) {
            const QString texto = QString::fromStdString(*separador);
            ASSERT_EQ(texto.size(), 1) << *separador;
            const QChar c = texto.at(0);
            EXPECT_FALSE(c.isLetterOrNumber() || c.isSpace() || c.isMark() ||
                         c.category() == QChar::Other_Format)
                << std::hex << static_cast<int>(c.unicode());
        }
        const double data = Util::CodificarData(2026, 12, 16);
        EXPECT_EQ(Util::LerData(Util::DataParaTexto(data)), data);
        const double hora = (4 * 3600 + 35 * 60 + 28) / 86400.0;
        EXPECT_EQ(Util::LerHora(Util::HoraParaTexto(hora)), hora);
    }
    Util::Configuracao() = Util::Formatos{};
}

// --- Window centring ----------------------------------------------------------

TEST(CentralizarJanela, CentresTheOuterSizeOnThePrimaryScreenDroppingFractionsTowardZero)
{
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    for (const QSize tamanho : {QSize(301, 201), QSize(244, 232), tela.size() + QSize(201, 101)}) {
        SCOPED_TRACE(tamanho.width());
        QWidget janela;
        janela.resize(tamanho);
        janela.show();
        Desktop::CentralizarJanela(&janela);
        const QRect externo = janela.frameGeometry();
        EXPECT_EQ(externo.x() - tela.x(), (tela.width() - externo.width()) / 2);
        EXPECT_EQ(externo.y() - tela.y(), (tela.height() - externo.height()) / 2);
    }
    Desktop::CentralizarJanela(nullptr); // swallowed
}

// --- Single instance ------------------------------------------------------------

namespace {

class VariavelDeAmbiente {
  public:
    VariavelDeAmbiente(const char* nome, const QByteArray* valor) : nome_(nome)
    {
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
    QTemporaryDir execucao;
    ASSERT_TRUE(execucao.isValid());
    const QByteArray caminho = QFile::encodeName(execucao.path());
    VariavelDeAmbiente xdg("XDG_RUNTIME_DIR", &caminho);

    auto primeira = std::make_unique<Desktop::InstanciaUnica>(kNome);
    Desktop::InstanciaUnica segunda(kNome);
    Desktop::InstanciaUnica outroPrograma(QStringLiteral("Outro programa"));
    ASSERT_EQ(primeira->Adquirir(), Bloqueio::Obtido);
    EXPECT_EQ(primeira->Adquirir(), Bloqueio::Obtido) << "asking again is harmless";
    EXPECT_EQ(segunda.Adquirir(), Bloqueio::EmUso);
    EXPECT_EQ(outroPrograma.Adquirir(), Bloqueio::Obtido);

    const QFileInfo arquivo(execucao.path() + QStringLiteral("/calculadora-zendralitica.lock"));
    EXPECT_TRUE(arquivo.exists());
    EXPECT_EQ(arquivo.permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    primeira.reset();
    EXPECT_EQ(segunda.Adquirir(), Bloqueio::Obtido);
}

// Where the lock goes, the same at every start: the runtime directory made
// ready as Qt makes it, else a private directory in the user's cache, else one
// in the temporary directory; nothing that exists there may be a link.
TEST(InstanciaUnica, TheLockGoesToTheFirstPlaceThatIsOrCanBeMadePrivate)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString uid = QString::number(::getuid());
    const auto caminho = [&](const char* relativo) {
        return raiz.path() + QLatin1Char('/') + QString::fromUtf8(relativo);
    };
    const QString alvo = caminho("alvo"); // a planted link's target: must stay empty

    struct Caso {
        const char* nome;
        const char* execucao; // XDG_RUNTIME_DIR under raiz ("" unset; "relativo" as it stands)
        const char* cache;    // XDG_CACHE_HOME under raiz ("" unset)
        bool casa;            // HOME set to raiz/casa
        const char* elo;      // a link to alvo planted there beforehand ("" none)
        const char* esperado; // the lock's directory ("" none: no start may run)
    };
    const Caso casos[] = {
        {"runtime directory missing: created", "execucao", "", true, "", "execucao"},
        {"runtime directory ours but open to others", "aberta", "", true, "",
         "casa/.cache/vortelix"},
        {"runtime directory relative", "relativo", "", true, "", "casa/.cache/vortelix"},
        {"runtime directory a link", "elo", "", true, "elo", "casa/.cache/vortelix"},
        {"unset: the user's cache", "", "", true, "tmp/vortelix-", "casa/.cache/vortelix"},
        {"unset: XDG_CACHE_HOME, made with its parents", "", "cache/a/b", true, "",
         "cache/a/b/vortelix"},
        {"the cache's entry a link", "", "", true, "casa/.cache/vortelix", "tmp/vortelix-"},
        {"no cache, and a link in the temporary directory", "", "", false, "tmp/vortelix-", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(QDir(raiz.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(caminho("tmp")) && QDir().mkpath(caminho("casa/.cache")));
        ASSERT_TRUE(QDir().mkpath(caminho("aberta")) && QDir().mkpath(alvo));
        ::chmod(QFile::encodeName(caminho("aberta")).constData(), 0755);
        ::chmod(QFile::encodeName(alvo).constData(), 0700);
        const auto local = [&](const char* relativo) {
            QString c = caminho(relativo);
            if (c.endsWith(QLatin1Char('-')))
                c += uid;
            return c;
        };
        if (*caso.elo != '\0') {
            ASSERT_TRUE(QFile::link(alvo, local(caso.elo)));
        }

        const QByteArray execucao = QByteArrayView(caso.execucao) == "relativo"
                                        ? QByteArray("relativo")
                                        : QFile::encodeName(caminho(caso.execucao));
        const QByteArray cache = QFile::encodeName(caminho(caso.cache));
        const QByteArray casa = QFile::encodeName(caminho("casa"));
        const QByteArray tmp = QFile::encodeName(caminho("tmp"));
        VariavelDeAmbiente vExecucao("XDG_RUNTIME_DIR", *caso.execucao ? &execucao : nullptr);
        VariavelDeAmbiente vCache("XDG_CACHE_HOME", *caso.cache ? &cache : nullptr);
        VariavelDeAmbiente vCasa("HOME", caso.casa ? &casa : nullptr);
        VariavelDeAmbiente vTmp("TMPDIR", &tmp);

        Desktop::InstanciaUnica primeira(kNome);
        Desktop::InstanciaUnica segunda(kNome);
        const bool semLugar = *caso.esperado == '\0';
        EXPECT_EQ(primeira.Adquirir(), semLugar ? Bloqueio::SemLugar : Bloqueio::Obtido);
        EXPECT_EQ(segunda.Adquirir(), semLugar ? Bloqueio::SemLugar : Bloqueio::EmUso);
        EXPECT_TRUE(QDir(alvo).isEmpty());
        if (*caso.esperado != '\0') {
            const QString diretorio = local(caso.esperado);
            EXPECT_TRUE(
                QFileInfo::exists(diretorio + QStringLiteral("/calculadora-zendralitica.lock")));
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(diretorio).constData(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
    }
}
