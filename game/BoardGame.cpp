/*
 * Runs the game on the window's numbered panels: tiles, slots and rest panels for the ten rows,
 * then the word line, score and play panels. deal() resets the score, draws the game words from
 * the memo's lines, shows the first word's picture, then shuffles the first syllables onto the
 * tiles and applies the chosen letter case. drop() judges a dropped tile against its row and
 * updates the score. The game words and score are kept here; preview() and drop() read the words
 * by row.
 */
#include "game/BoardGame.h"

#include "app/CaseCheckBox.h"
#include "app/MemoBox.h"
#include "app/Panel.h"
#include "app/Principale.h"
#include "game/DropRule.h"
#include "game/LetterCase.h"
#include "game/TileShuffles.h"
#include "game/WordParts.h"
#include "picture/ShowWordPicture.h"

namespace {

constexpr int kFirstSlot = 11;
constexpr int kFirstRestPanel = 21;
constexpr int kWordLine = 31;
constexpr int kScorePanel = 33;
constexpr int kPlayPanel = 35;
constexpr int kLastGamePanel = 30;
// Stands in the word line for the first syllable the player must find.
constexpr const char* kBlank = "__";

} // namespace

BoardGame::BoardGame(TPrincipale& window)
    : window_(window), random_(std::make_unique<ClockRandomSource>())
{
}

void BoardGame::setRandomSource(std::unique_ptr<RandomSource> random)
{
    random_ = std::move(random);
}

void BoardGame::deal()
{
    score_ = 0;
    scorePanel()->setCaption(std::to_string(score_));
    for (int number = 1; number <= kLastGamePanel; ++number)
        window_.panel(number)->setEnabled(true);
    playPanel()->hide();

    random_->seedFromClock();
    gameWords_ = drawGameWords(window_.memo1()->lines(), *random_);
    for (int row = 1; row <= kRowCount; ++row)
        restPanel(row)->setCaption(restOf(gameWords_[row - 1]));
    // The word line starts on row 1's rest, the word whose picture is shown next.
    wordLine()->setCaption(kBlank + restOf(gameWords_[0]));
    showFirstPictureOfDeal();

    // The generator is seeded again between the word draw and the tile shuffle.
    random_->seedFromClock();
    placeSyllablesOnTiles();
    for (int row = 1; row <= kRowCount; ++row)
        slot(row)->setCaption({});
    applyLetterCase();
}

void BoardGame::showFirstPictureOfDeal()
{
    // When the first picture cannot be shown the deal stops here, with empty
    // tiles that complete no row. The play panel comes back so that the next
    // click deals again; the failure still goes on to be reported.
    try {
        showPictureOf(gameWords_[0]);
    } catch (...) {
        playPanel()->show();
        throw;
    }
}

void BoardGame::placeSyllablesOnTiles()
{
    // tiles[row - 1] is the tile number that gets row's first syllable.
    const auto& tiles = tileShuffle(random_->below(kTileShuffleCount));
    for (int row = 1; row <= kRowCount; ++row)
        tile(tiles[row - 1])->setCaption(firstSyllableOf(gameWords_[row - 1]));
}

bool BoardGame::slotAccepts(QObject* dragged) const
{
    return qobject_cast<Panel*>(dragged) != nullptr;
}

void BoardGame::drop(int row, QObject* dragged)
{
    auto* tile = qobject_cast<Panel*>(dragged);
    if (!tile)
        return;
    Panel* target = slot(row);
    // The caption is read back from the slot, so the rule judges what the slot shows.
    target->setCaption(tile->caption());
    if (!dropCompletesRow(target->caption(), restPanel(row)->caption(), gameWords_[row - 1])) {
        // A wrong tile is undone; the tile keeps its syllable and can be dragged again.
        target->setCaption({});
        return;
    }
    ++score_;
    scorePanel()->setCaption(std::to_string(score_));
    // The play panel returns only when all kFullScore rows are complete, so the next click deals
    // again.
    if (score_ == kFullScore)
        playPanel()->show();
    // The slot is disabled and the tile emptied, so a completed row keeps its syllable and the
    // tile has nothing left to place.
    target->setEnabled(false);
    tile->setCaption({});
}

void BoardGame::preview(int row)
{
    const std::string& gameWord = gameWords_[row - 1];
    // restOf gives the word's own case, so the check box's case is applied here.
    wordLine()->setCaption(applyLetterCaseRule(kBlank + restOf(gameWord), upperCaseChosen()));
    showPictureOf(gameWord);
}

void BoardGame::applyLetterCase()
{
    const bool upper = upperCaseChosen();
    // Each panel's current caption is converted in place, including captions a language file may
    // have changed.
    auto convert = [upper](Panel* panel) { panel->setCaption(applyLetterCaseRule(panel->caption(), upper)); };
    for (int number = 1; number <= kRowCount; ++number)
        convert(tile(number));
    for (int row = 1; row <= kRowCount; ++row)
        convert(restPanel(row));
    convert(wordLine());
}

void BoardGame::showPictureOf(const std::string& gameWord)
{
    // The picture is fitted to the size of its container.
    showWordPicture(*window_.immagine(), window_.immagineContenitore()->size(), window_.programFolder(),
                    gameWord);
}

Panel* BoardGame::tile(int number) const { return window_.panel(number); }
Panel* BoardGame::slot(int row) const { return window_.panel(kFirstSlot + row - 1); }
Panel* BoardGame::restPanel(int row) const { return window_.panel(kFirstRestPanel + row - 1); }
Panel* BoardGame::wordLine() const { return window_.panel(kWordLine); }
Panel* BoardGame::scorePanel() const { return window_.panel(kScorePanel); }
Panel* BoardGame::playPanel() const { return window_.panel(kPlayPanel); }

bool BoardGame::upperCaseChosen() const
{
    return window_.maiuscoloMinuscolo()->isChecked();
}
