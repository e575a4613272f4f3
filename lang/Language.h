// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLanguage, the translator: rewrites named properties of the program's
// components with values read from the section "Translations" of an INI
// language file. It knows nothing of the game; the paths it translates are
// its Properties, the file its LanguageFile.

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TLanguage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray LanguageFile READ languageFileBytes WRITE setLanguageFileBytes)
    Q_PROPERTY(QByteArrayList Properties READ propertiesBytes WRITE setPropertiesBytes)
    Q_PROPERTY(QByteArray Separator READ separatorBytes WRITE setSeparatorBytes)

public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;
    // Called just before an entry's value is applied; the handler may
    // replace NewValue, even with the empty text.
    using TLanguageNotifyEvent = std::function<void(QObject* Sender, QObject* AComponent, std::string PropertyName,
                                                    std::string OldValue, std::string& NewValue)>;

    explicit TLanguage(QObject* parent = nullptr);

    // Read as it stands: no folder or extension is added.
    const std::string& languageFile() const { return languageFile_; }
    void setLanguageFile(std::string fileName) { languageFile_ = std::move(fileName); }

    // The list itself; assigning copies the given entries in place of the old.
    std::vector<std::string>& properties() { return properties_; }
    const std::vector<std::string>& properties() const { return properties_; }
    void setProperties(const std::vector<std::string>& entries) { properties_ = entries; }

    // Never empty: blank text gives ",", anything else is kept as written.
    const std::string& separator() const { return separator_; }
    void setSeparator(std::string_view separator);

    const TNotifyEvent& onBeforeTranslation() const { return onBeforeTranslation_; }
    void setOnBeforeTranslation(TNotifyEvent handler) { onBeforeTranslation_ = std::move(handler); }
    const TNotifyEvent& onAfterTranslation() const { return onAfterTranslation_; }
    void setOnAfterTranslation(TNotifyEvent handler) { onAfterTranslation_ = std::move(handler); }
    const TLanguageNotifyEvent& onTranslate() const { return onTranslate_; }
    void setOnTranslate(TLanguageNotifyEvent handler) { onTranslate_ = std::move(handler); }

    // Where every path starts: the application object unless set (tests).
    void setRoot(QObject* root) { root_ = root; }
    QObject* root() const;

    // Applies LanguageFile to every entry of Properties. A value that is not
    // a valid integer for an integer property throws EConvertError and ends
    // the translation there; the entries before it stay applied.
    void Translate();

private:
    void applyEntry(std::string_view path, std::string value);
    void setPropertyFromText(QObject& component, std::string_view name, const std::string& value);

    QByteArray languageFileBytes() const { return QByteArray::fromStdString(languageFile_); }
    void setLanguageFileBytes(const QByteArray& fileName) { languageFile_ = fileName.toStdString(); }
    QByteArrayList propertiesBytes() const;
    void setPropertiesBytes(const QByteArrayList& entries);
    QByteArray separatorBytes() const { return QByteArray::fromStdString(separator_); }
    void setSeparatorBytes(const QByteArray& separator) { setSeparator(separator.toStdString()); }

    std::string languageFile_;
    std::vector<std::string> properties_;
    std::string separator_;
    TNotifyEvent onBeforeTranslation_;
    TNotifyEvent onAfterTranslation_;
    TLanguageNotifyEvent onTranslate_;
    QPointer<QObject> root_;
};
