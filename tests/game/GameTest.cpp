// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Game.h"

#include "FakeBoard.h"
#include "ScriptedRandom.h"

#include "game/TileShuffles.h"

#include <gtest/gtest.h>

// The game's rules and state on a board without a window; the window tests
// check that the real controls are wired to these.

namespace {

// Panels without a row number, which have a single instance on the board.
constexpr BoardPanel kPlay{BoardRole::Play};
constexpr BoardPanel kScore{BoardRole::Score};
constexpr BoardPanel kWordLine{BoardRole::WordLine};

// Numbered panels are 1-based, like the rows.
BoardPanel tile(int number)
{
    return {BoardRole::Tile, number};
}
BoardPanel slot(int row)
{
    return {BoardRole::Slot, row};
}
BoardPanel rest(int row)
{
    return {BoardRole::Rest, row};
}

class GameOnFakeBoard : public ::testing::Test {
protected:
    GameOnFakeBoard()
    {
        // The raw pointer is taken before ownership moves into game_, so tests can prepare draws
        // after construction. It stays valid while game_ holds the source.
        auto random = std::make_unique<ScriptedRandom>(std::vector<int>{});
        random_ = random.get();
        game_.setRandomSource(std::move(random));
        game_.addListener(events_);
        // Exactly ten names, so that dealInOrder can give row k the name at index k-1.
        game_.catalogue() = {"a-pe.jpg",   "ca-sa.jpg", "lu-na.jpg", "ma-re.jpg", "gat-to.jpg",
                             "li-bro.jpg", "no-ce.jpg", "fa-ro.jpg", "do-no.jpg", "pe-ra.jpg"};
    }

    // Row k gets catalogue word k, syllables placed by shuffle 0.
    void dealInOrder()
    {
        // Ten word draws for rows 1 to 10, then a final 0 that picks shuffle 0, as the comment
        // above says.
        random_->prepare({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
        game_.deal();
    }
    // Rows are 1-based and the shuffle array is 0-based. With shuffle 0, row 2 maps to entry 1,
    // which is tile 2, and row 3 maps to tile 4.
    int tileOfRow(int row) const { return tileShuffle(0)[static_cast<std::size_t>(row - 1)]; }

    // board_ is declared before game_, so it is built first and game_ receives a constructed
    // board.
    FakeBoard board_;
    Game game_{board_};
    ScriptedRandom* random_ = nullptr;
    EventLog events_;
};

} // namespace

TEST_F(GameOnFakeBoard, DealShowsTheWordsAndKeepsTheState)
{
    dealInOrder();
    const GameState& state = game_.state();
    // State arrays are 0-based, so words[1] is row 2.
    EXPECT_EQ(state.words[1], "ca-sa.jpg");
    EXPECT_EQ(board_.caption(rest(2)), "SA");
    EXPECT_EQ(board_.caption(tile(tileOfRow(2))), "CA");
    EXPECT_EQ(state.tileTexts[static_cast<std::size_t>(tileOfRow(2) - 1)], "CA");
    EXPECT_EQ(board_.caption(kWordLine), "__PE");
    EXPECT_EQ(board_.caption(kScore), "0");
    EXPECT_FALSE(board_.isShown(kPlay));
    EXPECT_FALSE(state.playPanelShown);
    EXPECT_TRUE(board_.isEnabled(tile(1)) && board_.isEnabled(slot(10)) && board_.isEnabled(rest(5)));
    // Only the first row's picture is shown by a deal.
    EXPECT_EQ(board_.pictures, std::vector<std::string>{"a-pe.jpg"});
    EXPECT_EQ(events_.lines, (std::vector<std::string>{"words drawn", "dealt"}));
}

// Listeners hear of the new words before the board shows the first row's
// picture, so that decoding the pictures can start meanwhile.
TEST_F(GameOnFakeBoard, NewWordsAreToldBeforeTheFirstPictureShows)
{
    // The listener records what it can see at the moment wordsDrawn fires. picturesShown starts at
    // 99, so the check fails if the event never arrives.
    struct AtWordsDrawn : GameEvents {
        AtWordsDrawn(const Game& game, const FakeBoard& board) : game(game), board(board) {}
        void wordsDrawn() override
        {
            firstWord = game.gameWords()[0];
            picturesShown = board.pictures.size();
        }
        const Game& game;
        const FakeBoard& board;
        std::string firstWord;
        std::size_t picturesShown = 99;
    } listener(game_, board_);
    game_.addListener(listener);
    dealInOrder();
    EXPECT_EQ(listener.firstWord, "a-pe.jpg");
    EXPECT_EQ(listener.picturesShown, 0u);
}

TEST_F(GameOnFakeBoard, RightDropScoresAndTellsTheListeners)
{
    dealInOrder();
    game_.drop(2, tileOfRow(2));
    EXPECT_EQ(game_.score(), 1);
    EXPECT_EQ(board_.caption(slot(2)), "CA");
    // A tile whose syllable moved to a slot is left blank.
    EXPECT_EQ(board_.caption(tile(tileOfRow(2))), "");
    EXPECT_FALSE(board_.isEnabled(slot(2)));
    // rowCompleted and slotTexts are 0-based, so index 1 is row 2.
    EXPECT_TRUE(game_.state().rowCompleted[1]);
    EXPECT_EQ(game_.state().slotTexts[1], "CA");
    EXPECT_EQ(events_.lines.back(), "right 2 " + std::to_string(tileOfRow(2)) + " CA ca-sa.jpg");
}

TEST_F(GameOnFakeBoard, WrongDropLeavesTheSlotEmptyAndTheTileAsItWas)
{
    dealInOrder();
    // Row 3's tile holds LU, which does not complete row 2.
    game_.drop(2, tileOfRow(3));
    EXPECT_EQ(game_.score(), 0);
    EXPECT_EQ(board_.caption(slot(2)), "");
    EXPECT_EQ(board_.caption(tile(tileOfRow(3))), "LU");
    EXPECT_TRUE(board_.isEnabled(slot(2)));
    EXPECT_EQ(events_.lines.back(), "wrong 2 " + std::to_string(tileOfRow(3)));
}

// The judgement reads the rest the board shows: a language file may have
// rewritten it, and then the row is judged by what the child sees.
TEST_F(GameOnFakeBoard, DropJudgesByTheRestTheBoardShows)
{
    dealInOrder();
    // The rest caption is changed after the deal, so the tile that was right no longer matches.
    board_.setCaption(rest(2), "NE");
    game_.drop(2, tileOfRow(2));
    EXPECT_EQ(game_.score(), 0);
}

TEST_F(GameOnFakeBoard, TenthRightDropWinsAndShowsThePlayPanel)
{
    dealInOrder();
    for (int row = 1; row <= kRowCount; ++row)
        game_.drop(row, tileOfRow(row));
    EXPECT_EQ(game_.score(), Game::kFullScore);
    EXPECT_TRUE(board_.isShown(kPlay));
    EXPECT_TRUE(game_.state().playPanelShown);
    ASSERT_GE(events_.lines.size(), 2u);
    EXPECT_EQ(events_.lines.back(), "won");
    // The win is announced once, after the tenth right drop's own event.
    EXPECT_EQ(std::count(events_.lines.begin(), events_.lines.end(), "won"), 1);
}

TEST_F(GameOnFakeBoard, FirstPictureFailingStopsTheDealWithThePlayPanelBack)
{
    board_.failingPictures = {"a-pe.jpg"};
    // Only the ten word draws are prepared, because the deal stops at the first picture before the
    // tiles are placed.
    random_->prepare({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_THROW(game_.deal(), EJPEGException);
    EXPECT_TRUE(board_.isShown(kPlay));
    EXPECT_EQ(board_.caption(tile(1)), "") << "the tiles are not placed";
    EXPECT_EQ(events_.lines, std::vector<std::string>{"words drawn"}) << "no deal is told";
}

TEST_F(GameOnFakeBoard, PreviewShowsTheRowsWordInTheChosenCase)
{
    dealInOrder();
    // The case is switched after the deal, and preview uses the current choice.
    board_.upper = false;
    game_.preview(5);
    // Row 5 is gat-to.jpg, shown with its first syllable blanked and its rest in lower case.
    EXPECT_EQ(board_.caption(kWordLine), "__to");
    EXPECT_EQ(board_.pictures.back(), "gat-to.jpg");
    EXPECT_EQ(events_.lines.back(), "preview 5 gat-to.jpg");

    board_.failingPictures = {"li-bro.jpg"};
    EXPECT_THROW(game_.preview(6), EJPEGException);
    // The failed preview throws before its event, so the last line is still the row 5 preview.
    EXPECT_EQ(events_.lines.back(), "preview 5 gat-to.jpg") << "a failed preview is not announced";
}

TEST_F(GameOnFakeBoard, LetterCaseConvertsWhatTheBoardShows)
{
    dealInOrder();
    // A mixed-case caption is put on the board to show that applyLetterCase converts what is
    // shown, not the dealt word.
    board_.setCaption(rest(1), "Pe");
    board_.upper = false;
    game_.applyLetterCase();
    EXPECT_EQ(board_.caption(rest(1)), "pe");
    EXPECT_EQ(board_.caption(tile(tileOfRow(2))), "ca");
    // The stored tile texts are converted along with the board.
    EXPECT_EQ(game_.state().tileTexts[static_cast<std::size_t>(tileOfRow(2) - 1)], "ca");
    EXPECT_EQ(board_.caption(kWordLine), "__pe");
}

// Accented letters take the box's case with the others, and the rows stay
// completable in both cases: città shows CITTÀ, not CITTà.
TEST_F(GameOnFakeBoard, AccentedLettersFollowTheBoxAndTheirRowsStayCompletable)
{
    // The first three names are replaced before dealing, so rows 1 to 3 carry accented letters.
    game_.catalogue()[0] = "cit-t\xC3\xA0.jpg";
    game_.catalogue()[1] = "per-ch\xC3\xA9.jpg";
    game_.catalogue()[2] = "\xC3\xA9-cole.jpg";
    dealInOrder();
    EXPECT_EQ(board_.caption(rest(1)), "T\xC3\x80");
    EXPECT_EQ(board_.caption(rest(2)), "CH\xC3\x89");
    EXPECT_EQ(board_.caption(tile(tileOfRow(3))), "\xC3\x89");
    EXPECT_EQ(board_.caption(kWordLine), "__T\xC3\x80");

    // The drop is made while upper case is chosen, which fixes slot 1's caption before the switch.
    game_.drop(1, tileOfRow(1));
    EXPECT_EQ(game_.score(), 1);
    board_.upper = false;
    game_.applyLetterCase();
    EXPECT_EQ(board_.caption(rest(2)), "ch\xC3\xA9");
    EXPECT_EQ(board_.caption(slot(1)), "CIT") << "a completed slot keeps its case";
    game_.drop(2, tileOfRow(2));
    game_.drop(3, tileOfRow(3));
    EXPECT_EQ(game_.score(), 3);
    // The preview after the switch shows row 2's rest in lower case.
    game_.preview(2);
    EXPECT_EQ(board_.caption(kWordLine), "__ch\xC3\xA9");
}

TEST_F(GameOnFakeBoard, TakingATileTellsItsSyllable)
{
    dealInOrder();
    // Row 4 is ma-re.jpg, so its tile holds MA.
    game_.takeTile(tileOfRow(4));
    EXPECT_EQ(events_.lines.back(), "taken " + std::to_string(tileOfRow(4)) + " MA");
}

// A broken row is reported as the pointer comes onto it, not on every move.
TEST(RepeatedFailureFilter, ReportsOnArrivalAnotherRowANewStateOrAfterForgetting)
{
    RepeatedFailureFilter filter;
    // The first pointerOn on a row counts as an arrival, so the next failure is reported.
    filter.pointerOn(3);
    EXPECT_TRUE(filter.shouldReport(3, "a"));
    // A repeated pointerOn on the same row is not a new arrival, so the same stamp is suppressed.
    filter.pointerOn(3);
    EXPECT_FALSE(filter.shouldReport(3, "a"));
    // A different stamp on the same row is reported even without a new arrival.
    EXPECT_TRUE(filter.shouldReport(3, "b")) << "the file changed";
    filter.pointerOn(4);
    // Leaving for row 4 and coming back counts as a new arrival.
    filter.pointerOn(3);
    EXPECT_TRUE(filter.shouldReport(3, "b")) << "back from another row";
    // forget clears what was reported, so the same row and stamp are reported again.
    filter.forget();
    EXPECT_TRUE(filter.shouldReport(3, "b")) << "a new deal";
}

// A hint needs a tile that completes the row; a completed row has none.
TEST_F(GameOnFakeBoard, TileCompletingFindsTheRightTileUntilTheRowIsDone)
{
    dealInOrder();
    // tileCompleting returns the tile holding the row's first syllable, and nullopt once the row
    // is completed.
    EXPECT_EQ(game_.tileCompleting(3), tileOfRow(3));
    game_.drop(3, tileOfRow(3));
    EXPECT_EQ(game_.tileCompleting(3), std::nullopt);
}

TEST(BoardRoles, DesignNamesFollowTheRowCount)
{
    struct Case {
        BoardPanel panel;
        const char* name;
    };
    // Tiles are panels 1 to 10, slots 11 to 20 and rests 21 to 30. The single panels follow from
    // 31 to 35.
    const Case cases[] = {
        {{BoardRole::Tile, 1}, "Panel1"},   {{BoardRole::Tile, kRowCount}, "Panel10"},
        {{BoardRole::Slot, 1}, "Panel11"},  {{BoardRole::Rest, kRowCount}, "Panel30"},
        {{BoardRole::WordLine}, "Panel31"}, {{BoardRole::ScoreCaption}, "Panel32"},
        {{BoardRole::Score}, "Panel33"},    {{BoardRole::WordsCaption}, "Panel34"},
        {{BoardRole::Play}, "Panel35"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(designName(c.panel), c.name);
    // panelOfNumber must invert panelNumber for every valid number.
    for (int number = 1; number <= kPanelCount; ++number)
        EXPECT_EQ(panelNumber(panelOfNumber(number)), number);
    // One past the last panel number throws out_of_range.
    EXPECT_THROW(panelOfNumber(kPanelCount + 1), std::out_of_range);
}
