// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window over a scratch program folder, shown offscreen.

#include "app/Principale.h"
#include "TestFiles.h"

#include <memory>

struct ShownWindow {
    TempFolder folder;
    std::unique_ptr<TPrincipale> window;

    ShownWindow()
    {
        folder.makeFolder("immagini");
        window = std::make_unique<TPrincipale>(folder.path());
        window->show();
    }
};
