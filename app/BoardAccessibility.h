// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology is told about the board, true at every moment.
// The window is a frame and the board a grouping. Every tile, slot and rest
// panel, the play and exit panels, the flag and the picture get a role and a
// name: a tile its syllable, or that it is empty; a slot its row, whether it
// is open or completed, and the word ("riga 1: vuota, …LATO"); the picture
// the word it shows, which is what a sighted child reads from it. A held
// tile reads as checked; a completed slot is text, never "disabled". Every
// button of the board, tiles and slots included, has a Press action that
// does what Space does on it; the letter-case box's Toggle clicks it, as a
// child does. The flag's language list is named.
//
// Results are announced by a change of the focused control's description
// (right, wrong, the score, the game won), which screen readers speak for
// the control with the focus; the next move takes the announcement back.
// A move by keys or Press actions sets the focus on its next place first,
// so readers speak the result as they present the focus. (Qt 6.4's notice
// of a changed description carries the control, not the text.)
//
// The texts are Italian until the game's texts are given another language
// (GameTranslation); retranslate() then says them all again in it.

#include "game/GameEvents.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class BoardControls;
class Game;
class QLabel;
class QWidget;

class BoardAccessibility : public GameEvents {
    Q_DECLARE_TR_FUNCTIONS(BoardAccessibility)

public:
    // Makes screen readers ask the controls for their roles. REQUIRES: called
    // before the first control exists, since readers keep what they learn.
    static void installInterfaces();

    // REQUIRES: controls and game outlive this.
    BoardAccessibility(const BoardControls& controls, Game& game);
    ~BoardAccessibility() override;

    void dealt() override;
    void tileTaken(int tile, const std::string& syllable) override;
    void rightDrop(int row, int tile, const std::string& syllable, const std::string& gameWord) override;
    void wrongDrop(int row, int tile) override;
    void gameWon() override;
    void previewShown(int row, const std::string& gameWord) override;

    // Names and describes every control again in the game's texts' present
    // language; an announcement still on show is taken back first.
    void retranslate();

private:
    void nameControls();
    void nameLanguageList();
    void namePicture(const std::string& gameWord);
    void nameSlot(int row);
    // Tells the result through the focused control's description.
    void announce(const QString& result);
    void withdrawAnnouncement();
    QString scoreText() const;

    const BoardControls& controls_;
    Game& game_;
    QLabel* languageListLabel_ = nullptr;
    // The word whose picture is on show, none before the first deal.
    std::string pictureWord_;
    QPointer<QWidget> announcedOn_;
    QString descriptionBefore_;
};
