// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ownership as the translator sees it: every component owns a fixed, ordered
// list of named components. This is kept apart from Qt's visual parents,
// because a control is owned by its window, not by the panel that holds it.

#include <QList>
#include <QObject>

class ComponentOwner {
public:
    virtual ~ComponentOwner() = default;
    // The owned components in creation order; each is named by objectName().
    virtual QList<QObject*> ownedComponents() const = 0;
};
