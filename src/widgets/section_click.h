// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// A click into a date or time picker selects the section under the pointer
// (day, month, year; hours, minutes, seconds), so that the digits typed next
// replace it, as date pickers do. Left alone, Qt only moves the cursor, and
// a digit inserted into a full section makes an invalid date that the picker
// refuses, so nothing happens.

class QDateTimeEdit;

namespace Controles {

void SelecionarSecaoAoClicar(QDateTimeEdit* seletor);

} // namespace Controles
