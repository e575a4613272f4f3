// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quendo-pictures --help, in the user's language.

#include <QCoreApplication>
#include <QString>

class PicturesHelp {
    Q_DECLARE_TR_FUNCTIONS(PicturesHelp)

public:
    static QString text();
};
