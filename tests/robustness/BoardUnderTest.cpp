// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardUnderTest.h"

#include "ScriptedRandom.h"

#include "app/Board.h"
#include "app/FlagStripe.h"
#include "app/LanguageComboBox.h"
#include "app/MemoBox.h"
#include "app/Panel.h"
#include "app/Principale.h"
#include "app/QuendoApplication.h"
#include "game/Game.h"

#include <QAbstractItemView>
#include <QTest>
#include <algorithm>
#include <stdexcept>

namespace {

// The count of rows a deal fills: deal() pads or cuts its word list to exactly this many, so one
// catalogue draw is scripted per row.
constexpr int kRows = 10;
// The data folder of the source tree. The constructor copies the two pictures and the language
// list from here into the scratch program folder, so a case starts from shipped files.
const std::string kShipped = QUENDO_SOURCE_DIR "/data/";

} // namespace

BoardUnderTest::BoardUnderTest()
{
    // Each picture keeps its name under immagini/, which is where picturePath() and the game look
    // for it.
    for (const char* word : {kFirstWord, kSecondWord})
        program_.write(std::string("immagini/") + word, readFile(kShipped + "immagini/" + word));
    program_.write("lingue.txt", readFile(kShipped + "lingue.txt"));
    // The recorder stands in for the error box for the whole life of this object. The title is
    // dropped and only the text is kept, so messages() holds what the user reads, in order.
    QuendoApplication::instance()->setErrorPresenter(
        [this](const QString&, const QString& text) { messages_.push_back(text.toStdString()); });
}

BoardUnderTest::~BoardUnderTest()
{
    // The application's pointer to the window is cleared before the window is destroyed, so it
    // never points at a freed window. The recorder, which captures this, stays installed until
    // after the window is gone.
    QuendoApplication::instance()->setMainWindow(nullptr);
    window_.reset();
    QuendoApplication::instance()->setErrorPresenter(nullptr);
}

std::string BoardUnderTest::picturePath(const std::string& name) const
{
    return program_.path() + "/immagini/" + name;
}

void BoardUnderTest::open()
{
    // The window lists the catalogue from the scratch folder as it is created, so any bad input
    // must already be written there.
    window_ = std::make_unique<TPrincipale>(program_.path());
    QuendoApplication::instance()->setMainWindow(window_.get()); // the root of the translator's paths
    // The scripted source starts with no draws; deal() and dealFromEmptyCatalogue() prepare them
    // just before each click. random_ only borrows it, because the game owns it after the move, so
    // it is valid while window_ lives.
    auto random = std::make_unique<ScriptedRandom>(std::vector<int>{});
    random_ = random.get();
    window_->game().setRandomSource(std::move(random));
    window_->resize(738, 465);
    window_->show();
    // Stops the case at once rather than sending mouse events to a window that is not on screen.
    if (!QTest::qWaitForWindowExposed(window_.get()))
        throw std::runtime_error("the window was not shown");
}

Panel* BoardUnderTest::panel(int number) const
{
    return window_->designPanel(number);
}

std::string BoardUnderTest::caption(int number) const
{
    return panel(number)->caption();
}

void BoardUnderTest::deal(std::vector<std::string> rowWords)
{
    // rowWords must hold at least one word. Example: {"a", "b"} becomes a, b, then "a" eight
    // times; a list longer than ten is cut to ten.
    rowWords.resize(kRows, rowWords.front());
    const auto& catalogue = window_->catalogueMemo()->lines();
    std::vector<int> draws;
    for (const auto& word : rowWords) {
        // A draw is the word's index among the catalogue lines. A word listed twice gives its
        // first index, and an unknown word stops the case before anything is clicked.
        const auto at = std::find(catalogue.begin(), catalogue.end(), word);
        if (at == catalogue.end())
            throw std::logic_error("not in the catalogue: " + word);
        draws.push_back(static_cast<int>(at - catalogue.begin()));
    }
    // The eleventh draw, after the ten row draws, is taken by the tile shuffle.
    draws.push_back(0); // the tile shuffle
    random_->prepare(std::move(draws));
    // The click on the play panel starts the deal, which consumes the prepared draws.
    QTest::mouseClick(window_->playPanel(), Qt::LeftButton);
}

void BoardUnderTest::dealFromEmptyCatalogue()
{
    // With no words to draw, only the shuffle's draw is prepared.
    random_->prepare({0}); // the shuffle, should the deal get that far
    QTest::mouseClick(window_->playPanel(), Qt::LeftButton);
}

void BoardUnderTest::hoverRow(int row)
{
    QWidget* rest = window_->restPanel(row);
    // Moving to the same point twice would send no event.
    QTest::mouseMove(rest, rest->rect().center() + QPoint(++hoverStep_ % 2, 0));
}

void BoardUnderTest::clickFlag()
{
    const QPoint at = window_->flagStripe(1)->bounds().center();
    // The click goes to the board widget, at the centre of the bounds of stripe 1.
    QTest::mouseClick(window_->board(), Qt::LeftButton, {}, at);
}

void BoardUnderTest::pickLanguage(const std::string& entry)
{
    LanguageComboBox& combo = *window_->languageList();
    const auto& items = combo.items();
    // The entry's position in items() is used as the model row, so items() must list the entries
    // in the same order as the view's model.
    const auto at = std::find(items.begin(), items.end(), entry);
    if (at == items.end())
        throw std::logic_error("not in the language list: " + entry);
    QAbstractItemView* view = combo.view();
    // The row's rectangle in the view gives the point to click. The list must already be open for
    // the click on its viewport to land on the item.
    const QRect item = view->visualRect(view->model()->index(static_cast<int>(at - items.begin()), 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
}
