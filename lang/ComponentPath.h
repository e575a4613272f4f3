// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Property paths such as "Principale.Esci.Caption": every segment but the
// last names a component owned by the one before (ownership, not visual
// nesting); the last names a property of the component reached.

#include <QObject>
#include <string>
#include <string_view>

struct PropertyTarget {
    QObject* component = nullptr; // null when some segment named no owned component
    std::string propertyName;
};

// The first component that owner owns whose name equals name, letter case of
// a-z ignored; null when there is none or owner owns nothing.
QObject* findOwnedComponent(const QObject* owner, std::string_view name);

// Follows path from root. Segments and the property name are trimmed.
PropertyTarget resolvePropertyPath(QObject* root, std::string_view path);
