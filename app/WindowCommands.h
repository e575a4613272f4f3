// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What input other than the mouse may ask of the window: the actions of the
// play panel, the exit panel and the flag. The window implements them with
// its own handlers, so a key does exactly what the click does; a test
// implements them to see which was asked for. Callers run them inside
// runEventHandler, as any event handler runs.

class WindowCommands {
public:
    virtual ~WindowCommands() = default;

    // The play panel's click: deals a game.
    virtual void deal() = 0;
    // The exit panel's click: closes the window.
    virtual void quit() = 0;
    // A release over the flag: opens the language list.
    virtual void openLanguageList() = 0;
};
