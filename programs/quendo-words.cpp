// SPDX-License-Identifier: GPL-3.0-or-later
// quendo-words ("Le mie parole"): the teacher's own words for Quendo, made
// from photos in a window.

#include "core/PictureNames.h"
#include "core/ProgramFolder.h"
#include "core/TeacherSettings.h"
#include "core/WordLanguage.h"
#include "curate/WordsController.h"
#include "game/Catalogue.h"
#include "game/PersonalFolder.h"
#include "records/Records.h"
#include "words/TeacherPages.h"
#include "words/WordsTranslation.h"
#include "words/WordsWindow.h"

#include <QApplication>

namespace {

// The words the game deals at its start are the ones the editor opens on.
WordsFolders foldersOfTheGamesStart(const TeacherSettings& settings)
{
    const WordsFolders italian{programFolder(), personalPictureFolder()};
    const std::optional<std::string> stored = settings.startLanguage();
    if (!stored)
        return italian;
    std::optional<WordLanguage> language = languageOfCode(*stored);
    if (!language)
        language = languageOfName(*stored);
    return language ? wordsFoldersIn(italian, *language) : italian;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("quendo-words");
    const EditorTranslations translations(QLocale::system());

    TeacherSettings settings;
    WordsWindow window(foldersOfTheGamesStart(settings));
    std::vector<std::string> words;
    const Catalogue catalogue = buildCatalogue(programFolder(), personalPictureFolder());
    for (const std::string& name : catalogue.names())
        words.push_back(wordKey(name));
    // A bad records.conf is told on the pages that read the record.
    addTeacherPages(
        window, [] { return makeStore(configuredStore(RecordsEnvironment::fromProcess())); }, settings,
        std::move(words));
    window.show();
    return QApplication::exec();
}
