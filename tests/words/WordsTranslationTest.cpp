// SPDX-License-Identifier: GPL-3.0-or-later
// The editor speaks the system's language when the game has words in it,
// Italian otherwise, and so do Qt's dialogs and the reasons the floors
// below give: no English inside an Italian screen, nor the other way.

#include "EnvironmentVariable.h"
#include "TestFiles.h"
#include "curate/WordsController.h"
#include "words/FileDialogs.h"
#include "words/WordsTranslation.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gathers the texts of the push buttons in the dialog's first QDialogButtonBox and sorts them, so
// the comparison ignores the order the platform lays buttons out in. For example, the Italian file
// dialog gives {"&Apri", "Annulla"}. The result of findChild is used directly, so the dialog must
// contain a button box.
QStringList buttonTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QPushButton* button : dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
        texts << button->text();
    texts.sort();
    return texts;
}

} // namespace

TEST(WordsTranslation, TheSystemsLanguageWhenTheGameHasWordsInItElseItalian)
{
    // Each case gives a locale name, the language editorLanguage must pick for it, and what "Le
    // mie parole" must translate to under that locale.
    struct Case {
        const char* system;
        WordLanguage spoken;
        const char* myWords;
    };
    // Polish and Japanese have no words in the game, so they fall back to Italian just as it_CH
    // does. The regional variants en_GB, fr_CA, de_AT and es_MX show that only the language part
    // of the locale decides.
    const Case cases[] = {
        {"it_CH", WordLanguage::Italian, "Le mie parole"}, {"en_GB", WordLanguage::English, "My words"},
        {"fr_CA", WordLanguage::French, "Mes mots"},       {"de_AT", WordLanguage::German, "Meine Wörter"},
        {"es_MX", WordLanguage::Spanish, "Mis palabras"},  {"pl_PL", WordLanguage::Italian, "Le mie parole"},
        {"ja_JP", WordLanguage::Italian, "Le mie parole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        EXPECT_EQ(editorLanguage(QLocale(c.system)), c.spoken);
        // The translations object lasts only for this turn of the loop; while it lives, translate
        // returns the chosen language's text.
        const EditorTranslations translations{QLocale(c.system)};
        EXPECT_EQ(QCoreApplication::translate("WordsWindow", "Le mie parole"), QString::fromUtf8(c.myWords));
    }
    // Once the last EditorTranslations is gone, translate gives back the source text, so the
    // translators leave with the object.
    EXPECT_EQ(QCoreApplication::translate("WordsWindow", "Le mie parole"), "Le mie parole") << "removed with them";
}

// A text left untranslated would show Italian inside another language.
TEST(WordsTranslation, EveryTextHasItsTranslationInEveryLanguage)
{
    // These are the same five languages the WordLanguage cases above expect.
    for (const char* code : {"it", "en", "fr", "de", "es"}) {
        SCOPED_TRACE(code);
        const std::string ts =
            readFile(std::string(QUENDO_SOURCE_DIR) + "/words/translations/quendo-words_" + code + ".ts");
        // Qt Linguist marks an entry with no finished translation as type="unfinished"; no file
        // may keep one.
        EXPECT_EQ(ts.find("type=\"unfinished\""), std::string::npos);
        // Without this check, an empty or cut file would pass the previous one with nothing in it.
        EXPECT_NE(ts.find("<translation>"), std::string::npos);
    }
}

// Qt's own dialogs and a reason from a floor below, on an Italian and an
// English desktop.
TEST(WordsTranslation, DialogsAndReasonsSpeakTheEditorsLanguage)
{
    // Each case holds a locale, the sorted button texts of the file dialog and of a Yes/No box,
    // and the controller's full message for a broken photo.
    struct Case {
        const char* system;
        QStringList fileDialogButtons;
        QStringList questionButtons;
        QString unreadablePhoto;
    };
    const Case cases[] = {
        {"it_IT",
         {"&Apri", "Annulla"},
         {"&No", "&Sì"},
         QString::fromUtf8("Immagine non leggibile, non aggiunta: «rotta.jpg»: l'immagine è rovinata o incompleta.")},
        {"en_US",
         {"&Open", "Cancel"},
         {"&No", "&Yes"},
         QString::fromUtf8("Picture not readable, not added: “rotta.jpg”: the picture is damaged or incomplete.")},
    };
    TempFolder folders;
    // The photo has the name of a JPEG but its content is cut short, so the controller cannot read
    // it and reports the reason in the editor's language.
    const std::string photo = folders.write("foto/rotta.jpg", "\xFF\xD8\xFF\xE0 cut short");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        const EditorTranslations translations{QLocale(c.system)};

        QFileDialog dialog;
        // The dialog is prepared before it is shown and before its buttons are read.
        prepareFileDialog(dialog);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.show();
        EXPECT_EQ(buttonTexts(dialog), c.fileDialogButtons);
        dialog.close();

        // Yes and No are texts that Qt supplies itself, so they follow the editor's language only
        // if Qt's own translations are in effect as well.
        QMessageBox question(QMessageBox::Question, "?", "?", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(buttonTexts(question), c.questionButtons);

        // The asker lambda answers no to any question, so nothing gets replaced.
        WordsController controller({folders.path(), folders.path() + "parole"}, 96, 200,
                                   [](const QString&) { return false; });
        controller.addPictureFiles({QString::fromStdString(photo)});
        // The message joins the controller's own words, the file name and the reason from the
        // reading layer below, all in one language.
        EXPECT_EQ(controller.message(), c.unreadablePhoto);
    }
}

TEST(FileDialogs, PhotosAreSoughtInThePicturesFolderOrAtHomeWithoutOne)
{
    TempFolder home;
    // For the scope of the test, HOME points at the temporary folder, so QDir::homePath follows
    // it. XDG_CONFIG_HOME is moved under it too, so no configuration from the real home is read.
    const EnvironmentVariable homeVariable("HOME", QByteArray::fromStdString(home.path()));
    const EnvironmentVariable config("XDG_CONFIG_HOME", QByteArray::fromStdString(home.path() + ".config"));

    // While there is no Pictures folder, the start folder falls back to home.
    EXPECT_EQ(photosStartFolder(), QDir::homePath());
    // The folder is created only after the first check, so the same call must notice it on the
    // next call.
    ASSERT_TRUE(QDir().mkpath(QDir::home().filePath("Pictures")));
    EXPECT_EQ(photosStartFolder(), QDir::home().filePath("Pictures"));
}
