// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/PublishedProperty.h"

#include "core/Text.h"
#include "core/AsciiCase.h"

#include <QByteArrayList>
#include <QStringList>

namespace {

PropertyKind kindOf(const QMetaProperty& property)
{
    // Types without a text form here, such as bool, double or enums, become Other, which
    // setPropertyFromText leaves alone.
    switch (property.metaType().id()) {
    case QMetaType::QByteArray:
    case QMetaType::QString:
        return PropertyKind::String;
    case QMetaType::Int:
        return PropertyKind::Integer;
    case QMetaType::QByteArrayList:
    case QMetaType::QStringList:
        return PropertyKind::StringList;
    default:
        return PropertyKind::Other;
    }
}

bool holdsQString(const PublishedProperty& property)
{
    // QString and QStringList properties hold text that must be converted to and from bytes;
    // QByteArray kinds take the bytes unchanged.
    const int type = property.meta.metaType().id();
    return type == QMetaType::QString || type == QMetaType::QStringList;
}

} // namespace

std::optional<PublishedProperty> findPublishedProperty(const QObject& component, std::string_view name)
{
    // The walk goes from the most-derived class up through each superclass.
    for (const QMetaObject* cls = component.metaObject(); cls; cls = cls->superClass()) {
        // Starting at propertyOffset means each class tests only the properties it declares
        // itself, so inherited ones are not tested again ahead of their turn. Within one class,
        // the first name in declaration order wins.
        for (int i = cls->propertyOffset(); i < cls->propertyCount(); ++i) {
            const QMetaProperty property = cls->property(i);
            if (equalIgnoringAsciiCase(property.name(), name))
                return PublishedProperty{property, kindOf(property)};
        }
    }
    return std::nullopt;
}

std::string readStringProperty(const QObject& component, const PublishedProperty& property)
{
    const QVariant value = property.meta.read(&component);
    if (holdsQString(property))
        return bytesFromUser(value.toString());
    return value.toByteArray().toStdString();
}

void writeStringProperty(QObject& component, const PublishedProperty& property, const std::string& value)
{
    if (holdsQString(property))
        property.meta.write(&component, displayText(value));
    else
        property.meta.write(&component, QByteArray::fromStdString(value));
}

void writeIntegerProperty(QObject& component, const PublishedProperty& property, int value)
{
    property.meta.write(&component, value);
}

void writeStringListProperty(QObject& component, const PublishedProperty& property,
                             const std::vector<std::string>& items)
{
    if (holdsQString(property)) {
        QStringList list;
        for (const auto& item : items)
            list.append(displayText(item));
        // QVariant::fromValue wraps the list in the property's own list type.
        property.meta.write(&component, QVariant::fromValue(list));
    } else {
        property.meta.write(&component, QVariant::fromValue(toByteArrayList(items)));
    }
}
