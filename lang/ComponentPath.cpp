// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/ComponentPath.h"

#include "lang/ComponentOwner.h"
#include "core/AsciiCase.h"
#include "core/Trim.h"

QObject* findOwnedComponent(const QObject* owner, std::string_view name)
{
    // Only an owner whose class also implements ComponentOwner owns anything here; any other
    // object, or a null owner, yields null.
    const auto* components = dynamic_cast<const ComponentOwner*>(owner);
    if (!components)
        return nullptr;
    for (QObject* component : components->ownedComponents()) {
        // Null entries are skipped, and the first match wins, so two components with the same name
        // always resolve to the earlier one in the list.
        if (component && equalIgnoringAsciiCase(component->objectName().toUtf8().toStdString(), name))
            return component;
    }
    return nullptr;
}

PropertyTarget resolvePropertyPath(QObject* root, std::string_view path)
{
    QObject* current = root;
    path = trim(path);
    // Each dot ends a component segment, and whatever follows the last dot is the property name:
    // "Principale.Esci.Caption" looks up Principale, then Esci, and leaves "Caption". Once a
    // lookup fails, later segments are still consumed but not searched, so the result has a null
    // component. A path with no dot returns root with the whole path as the name.
    for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        const auto segment = trim(path.substr(0, dot));
        path = trim(path.substr(dot + 1));
        if (current)
            current = findOwnedComponent(current, segment);
    }
    return {current, std::string(path)};
}
