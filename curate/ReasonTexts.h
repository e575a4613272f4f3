// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why something failed, told in the editor's language. The floors below
// throw exceptions that carry a code (core/FailureCode.h) with its details
// and the system's errno; the phrase a teacher reads is made here from them
// alone, so no English lands inside a translated sentence.

#include "core/FailureCode.h"

#include <QString>
#include <exception>

// A short clause, without a full stop: "non c'è il permesso di scrivere o
// leggere nella cartella".
QString reasonText(const Failure& failure);
// By its code where it has one, else by its errno; a failure with neither
// is told as something that did not work, never by its English what().
QString reasonText(const std::exception& error);
