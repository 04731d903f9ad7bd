// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Linked into every test program of the sanitizer build: the options the
// sanitizers start with, so that ctest and a test run by hand behave alike.
extern "C" {

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
