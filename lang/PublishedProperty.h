// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Published properties through Qt's meta-object system: every Q_PROPERTY of
// a component's class and its ancestors, found by name ignoring letter case.

#include <QMetaProperty>
#include <QObject>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PropertyKind {
    String,     // QByteArray or QString
    Integer,    // int
    StringList, // QByteArrayList or QStringList
    Other,
};

struct PublishedProperty {
    QMetaProperty meta;
    PropertyKind kind;
};

// Searches the most-derived class first, so that a class's own property
// (a panel's "Width") wins over an ancestor's of the same name in another
// case (QWidget's read-only "width").
std::optional<PublishedProperty> findPublishedProperty(const QObject& component, std::string_view name);

// The value of a String property as bytes (a QString as UTF-8).
std::string readStringProperty(const QObject& component, const PublishedProperty& property);

// Writes change nothing when the property cannot be written. Bytes given to
// a QString property are decoded as the screen shows them.
void writeStringProperty(QObject& component, const PublishedProperty& property, const std::string& value);
void writeIntegerProperty(QObject& component, const PublishedProperty& property, int value);
void writeStringListProperty(QObject& component, const PublishedProperty& property,
                             const std::vector<std::string>& items);
