// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentTree.h"

// The second argument sets only the Qt parent; ownership for path lookup is set separately through
// own().
TestComponent::TestComponent(const char* name, QObject* visualParent) : QObject(visualParent)
{
    setObjectName(name);
}

TestControl::TestControl(const char* name)
{
    setObjectName(name);
    // With a starting width of 50, the later write of 77 shows up as a change. setWidth keeps the
    // height at 20.
    resize(50, 20);
}

ComponentTree::ComponentTree()
{
    // The application owns only Principale, so a path that begins with a control name fails at its
    // first step.
    application.own(&principale);
    // Esci is owned by Principale even though its Qt parent is the board. The board owns nothing,
    // so a path through it finds no component.
    for (QObject* component :
         {static_cast<QObject*>(&board), static_cast<QObject*>(&esci), static_cast<QObject*>(&panel32),
          static_cast<QObject*>(&panel34), static_cast<QObject*>(&panel35), static_cast<QObject*>(&control)})
        principale.own(component);
    principale.caption = "Quendo 1.0  https://quendo.example.org";
    esci.caption = "ESCI";
    panel32.caption = "HAI TROVATO";
    panel34.caption = "PAROLE";
    panel35.caption = "GIOCA";
}
