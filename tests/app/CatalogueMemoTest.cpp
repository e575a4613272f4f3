// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/MemoBox.h"
#include "app/Panel.h"
#include "app/QuendoApplication.h"
#include "game/Game.h"
#include "game/PictureFolder.h"
#include "lang/Language.h"

// The hidden memo Memo1 shows the game's catalogue: the same list, so that
// a language file writing its Lines changes what the game deals from.
class CatalogueMemo : public BoardFixture {};

TEST_F(CatalogueMemo, LinesAfterTheScanAreTheCatalogueInListingOrder)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg", "ma-re.jpg", "gat-to.jpg"});
    openWindow();
    const std::vector<std::string> listed = scanPictureFolder(program_.path());
    EXPECT_EQ(window_->catalogueMemo()->lines(), listed);
    EXPECT_EQ(window_->game().state().catalogue, listed);
}

// While hidden the memo lays out no text; shown, it shows every line.
TEST_F(CatalogueMemo, TextIsLaidOutWhenShown)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    openWindow();
    MemoBox* memo = window_->catalogueMemo();
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    memo->show();
    const QStringList shown = memo->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 2);
    for (const std::string& line : memo->lines())
        EXPECT_TRUE(shown.contains(QString::fromStdString(line)));
}

TEST_F(CatalogueMemo, TranslationWritingLinesChangesWhatIsDealt)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    program_.write("prova.lng", "[Translations]\nPrincipale.Memo1.Lines=lu-na.jpg\n");
    openWindow();
    QuendoApplication::instance()->setMainWindow(window_.get()); // the root of the translator's paths
    TLanguage* translator = window_->translator();
    translator->setProperties({"Principale.Memo1.Lines"});
    translator->setLanguageFile(program_.path() + "prova.lng");
    translator->Translate();
    QuendoApplication::instance()->setMainWindow(nullptr);

    EXPECT_EQ(window_->game().state().catalogue, std::vector<std::string>{"lu-na.jpg"});
    dealIndices(std::vector<int>(10, 0), 0);
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(restPanel(row)->caption(), "NA") << row;
    EXPECT_TRUE(messages_.empty());
}
