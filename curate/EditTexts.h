// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the word editor says when a change is undone or redone, or cannot be.

#include "curate/EditHistory.h"

#include <QCoreApplication>
#include <QString>
#include <exception>

class EditTexts {
    Q_DECLARE_TR_FUNCTIONS(EditTexts)

public:
    static QString undone(const WordEdit& edit);
    static QString redone(const WordEdit& edit);
    // Why the change could not be undone (or redone), all its files as they were.
    static QString notDone(const WordEdit& edit, const std::exception& error, ChangeDirection direction);
};
