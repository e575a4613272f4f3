// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why something failed, told in the editor's language. The floors below
// throw exceptions that carry a code (a word's refusal, a photo's problem,
// the system's errno) with their details in English; the phrase a teacher
// reads is made here, so no English lands inside a translated sentence.

#include <QString>
#include <exception>

// A short clause, without a full stop: "non hai il permesso di scrivere
// nella cartella".
QString reasonText(const std::exception& error);
