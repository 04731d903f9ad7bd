// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Runs the window tests on Qt's offscreen platform, each with the pt-BR text
// conventions and Qt's own (untranslated) texts, in a network namespace of
// their own: some start the program or take its single-instance name.
#include "private_network.h"
#include "util/format_settings.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// A test that changes the process-wide conventions must not leak them into the
// next one when several run in one process.
class ConvencoesPtBr : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        Util::Configuracao() = Util::Formatos{};
    }
};

} // namespace

int main(int argc, char** argv)
{
    Testes::EntrarEmRedePrivada();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ConvencoesPtBr);
    return RUN_ALL_TESTS();
}
