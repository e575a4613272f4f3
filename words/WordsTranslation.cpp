// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordsTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

QString codeOf(WordLanguage language)
{
    return QString::fromLatin1(languageCode(language));
}

} // namespace

// A system locale whose interface languages are "de-AT" then "en-GB" gives "de_AT" from
// QLocale::name(), cut at '_' to "de". That is looked up first, and the first code that
// languageOfCode maps wins.
WordLanguage editorLanguage(const QLocale& system)
{
    for (const QString& name : system.uiLanguages()) {
        const QString code = QLocale(name).name().section('_', 0, 0);
        if (const std::optional<WordLanguage> language = languageOfCode(code.toStdString()))
            return *language;
    }
    return WordLanguage::Italian;
}

std::unique_ptr<QTranslator> wordsTranslation(WordLanguage language)
{
    if (language == WordLanguage::Italian)
        return nullptr;
    auto translation = std::make_unique<QTranslator>();
    // The file's name is built from the language code and read from the program's embedded
    // resources.
    if (!translation->load(":/i18n/quendo-words_" + codeOf(language) + ".qm"))
        return nullptr;
    return translation;
}

std::unique_ptr<QTranslator> qtTranslation(WordLanguage language)
{
    auto translation = std::make_unique<QTranslator>();
    // Qt's catalogues are searched in Qt's installed translations folder by base name, for example
    // "qtbase_fr".
    if (!translation->load("qtbase_" + codeOf(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translation;
}

EditorTranslations::EditorTranslations(const QLocale& system)
    : language_(editorLanguage(system)), words_(wordsTranslation(language_)), qt_(qtTranslation(language_))
{
    // Either translator may be nullptr: Italian has no editor file, or a catalogue failed to load.
    // Only the ones that loaded are installed.
    for (QTranslator* translation : {words_.get(), qt_.get()}) {
        if (translation != nullptr)
            QCoreApplication::installTranslator(translation);
    }
    // Numbers and dates as the language spoken writes them, in Qt's dialogs
    // too; the system's own country where it speaks that language.
    const QLocale spoken(codeOf(language_));
    // A Mexican Spanish system whose editor speaks Spanish keeps the Mexican formats. A Portuguese
    // system falls back to Italian, so it gets QLocale("it").
    QLocale::setDefault(system.language() == spoken.language() ? system : spoken);
}

EditorTranslations::~EditorTranslations()
{
    // previousDefault_ was default-constructed before the body's setDefault ran, so it holds the
    // default locale from before, and that locale is put back here.
    QLocale::setDefault(previousDefault_);
    for (QTranslator* translation : {words_.get(), qt_.get()}) {
        if (translation != nullptr)
            QCoreApplication::removeTranslator(translation);
    }
}
