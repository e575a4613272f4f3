// SPDX-License-Identifier: GPL-3.0-or-later
// quendo-words ("Le mie parole"): the teacher's own words for Quendo, made
// from photos in a window.

#include "core/ProgramFolder.h"
#include "game/PersonalFolder.h"
#include "words/WordsTranslation.h"
#include "words/WordsWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("quendo-words");
    const std::unique_ptr<QTranslator> translation = wordsTranslation(QLocale::system());
    if (translation)
        QApplication::installTranslator(translation.get());

    WordsWindow window({programFolder(), personalPictureFolder()});
    window.show();
    return QApplication::exec();
}
