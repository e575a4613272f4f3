// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/Language.h"

#include "core/Text.h"
#include "lang/ComponentPath.h"
#include "lang/IniFile.h"
#include "lang/IntegerText.h"
#include "lang/PublishedProperty.h"
#include "lang/StringListText.h"
#include "core/Trim.h"

#include <QCoreApplication>

namespace {

// Every entry of Properties is used, as written, as a key in this one section.
constexpr std::string_view kSection = "Translations";

} // namespace

// Blank text gives ",", so the separator starts out as ",".
TLanguage::TLanguage(QObject* parent) : QObject(parent), separator_(separatorFromText(""))
{
}

void TLanguage::setSeparator(std::string_view separator)
{
    separator_ = separatorFromText(separator);
}

QObject* TLanguage::root() const
{
    // QPointer clears itself when the set root is destroyed, so the application object is used
    // again. If no application object exists either, every path resolves to no component and
    // nothing is applied.
    if (root_)
        return root_.data();
    return QCoreApplication::instance();
}

void TLanguage::Translate()
{
    if (onBeforeTranslation_)
        onBeforeTranslation_(this);

    // Nothing is read here. Each readString call parses the file afresh, so a translation with n
    // entries parses it n times.
    const IniFile languageFile(languageFile_);
    const std::size_t count = properties_.size();
    // A handler may shrink the list meanwhile; the loop then ends with it
    // instead of reading past its end.
    for (std::size_t i = 0; i < count && i < properties_.size(); ++i) {
        // The entry is copied because a handler may change the list while it is being used.
        const std::string entry = properties_[i];
        if (trim(entry).empty())
            continue;
        // A missing key reads as "", which applyEntry treats as nothing to apply. A file therefore
        // cannot set a property to empty text.
        applyEntry(entry, languageFile.readString(kSection, entry, ""));
    }

    if (onAfterTranslation_)
        onAfterTranslation_(this);
}

void TLanguage::applyEntry(std::string_view path, std::string value)
{
    path = trim(path);
    if (path.empty())
        return;
    const PropertyTarget target = resolvePropertyPath(root(), path);
    if (!target.component || value.empty())
        return;

    // The pointer becomes null if the handler destroys the component, which the check after the
    // call relies on.
    QPointer<QObject> component = target.component;
    if (onTranslate_) {
        std::string oldValue;
        const auto property = findPublishedProperty(*component, target.propertyName);
        // OldValue stays empty for properties that are not strings and for names that match no
        // property.
        if (property && property->kind == PropertyKind::String)
            oldValue = readStringProperty(*component, *property);
        // The handler may replace the value. An empty replacement is still written, and for an
        // integer property it makes strToInt throw.
        onTranslate_(this, component, target.propertyName, oldValue, value);
        if (!component) // the handler destroyed it
            return;
    }
    // An unknown property name makes this call change nothing.
    setPropertyFromText(*component, target.propertyName, value);
}

void TLanguage::setPropertyFromText(QObject& component, std::string_view name, const std::string& value)
{
    const auto property = findPublishedProperty(component, name);
    if (!property)
        return;
    switch (property->kind) {
    case PropertyKind::String:
        writeStringProperty(component, *property, value);
        break;
    case PropertyKind::Integer:
        // The exception from strToInt leaves Translate at once, so onAfterTranslation is not
        // called.
        writeIntegerProperty(component, *property, strToInt(value));
        break;
    case PropertyKind::StringList:
        writeStringListProperty(component, *property, splitAtSeparator(value, separator_));
        break;
    case PropertyKind::Other:
        break; // no text form for these kinds
    }
}

QByteArrayList TLanguage::propertiesBytes() const
{
    return toByteArrayList(properties_);
}

void TLanguage::setPropertiesBytes(const QByteArrayList& entries)
{
    properties_ = toTexts(entries);
}
