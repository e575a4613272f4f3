// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameTranslation.h"
#include "app/Principale.h"
#include "app/QuendoApplication.h"
#include "app/StartLanguage.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"
#include "core/TeacherSettings.h"
#include "core/UserLanguage.h"
#include "game/DealDraws.h"
#include "game/Game.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// What a mistyped command line exits with, as usage errors do.
constexpr int kUsageError = 2;

} // namespace

int main(int argc, char** argv)
{
    // Checked before the display is opened, so that a mistyped language is
    // told even where there is no display.
    const LanguageOption option = languageOption(std::vector<std::string>(argv + 1, argv + argc));
    if (!option.error.empty()) {
        // In the user's language, as no flag has been chosen yet.
        QCoreApplication console(argc, argv);
        GameTranslation translation;
        translation.choose(userLanguageOf(QLocale::system().uiLanguages()));
        std::fprintf(stderr, "quendo: %s\n", qPrintable(languageOptionMistake(option)));
        return kUsageError;
    }

    QuendoApplication app(argc, argv);
    app.setTitle(QByteArray::fromStdString(applicationTitle()));
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/quendo.png")));

    const std::optional<WordLanguage> start = option.given ? option.language : storedStartLanguage(TeacherSettings());
    TPrincipale window(programFolder(), start);
    const TeacherSettings settings;
    window.setExitButton(settings.exitButton());
    // Until a child is chosen; a fresh install keeps the ten independent draws.
    if (settings.distinctWordsWithoutChild())
        window.game().setWordDraw(drawDistinctGameWords);
    app.setMainWindow(&window);
    window.showMaximized();
    return app.exec();
}
