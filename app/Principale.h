// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window Principale: the board with every control of the design, in
// creation order, owned by the window whatever panel holds them. It binds the
// controls to the game and to the language choice; the rules live there.
//
// Controls keep their design names as object names, since language files
// address them by those names; the accessors here name their roles. The
// controls are made from the board's design (BoardDesign); the window's
// helpers see them through BoardControls and ask for the panels' actions
// through WindowCommands, never through the window itself.

#include "app/BoardControls.h"
#include "app/BoardDesign.h"
#include "app/GameTranslation.h"
#include "app/ScreenBoard.h"
#include "app/WindowCommands.h"
#include "core/TeacherSettings.h"
#include "game/BoardRoles.h"
#include "game/Catalogue.h"
#include "core/WordLanguage.h"
#include "lang/ComponentOwner.h"

#include <QByteArray>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

class Board;
class DealPictures;
class PicturePrefetch;
class BoardAccessibility;
class ChildrenAtPlay;
class CaseCheckBox;
class FlagFocus;
class KeyboardPlay;
class EspeakSpeech;
class AudioOutlet;
class ExitQuestion;
class FocusVisible;
class HearAgain;
class Speech;
class FeedbackAnimations;
class FeedbackSounds;
class SoundWarmUp;
class QtAudioOutlet;
class SoundToggle;
class FlagStripe;
class Game;
class LanguageComboBox;
class MemoBox;
class Panel;
class TJPEGImage;
class TLanguage;
class TapToPlace;
class TileDragController;
class TilePlacement;
class WindowPlacement;
class WordLanguageSwitch;
struct ControlDesign;

class TPrincipale : public QWidget, public ComponentOwner, public BoardControls, private WindowCommands {
    Q_OBJECT
    Q_PROPERTY(QByteArray Caption READ caption WRITE setCaption)

public:
    // REQUIRES: folder ends with "/"; it is where the pictures and the
    // language files are looked for. With a start language the window opens
    // in it, captions and words, as if it had been chosen on the flag.
    explicit TPrincipale(std::string folder, std::optional<WordLanguage> startLanguage = std::nullopt,
                         QWidget* parent = nullptr);
    ~TPrincipale() override;

    QByteArray caption() const { return caption_; }
    void setCaption(const QByteArray& caption);

    // What the exit panel does while a game is in progress (the teacher's
    // setting); it closes at once until told otherwise.
    void setExitButton(ExitButton behaviour);
    // The question the exit panel asks, once it asks one.
    ExitQuestion* exitQuestion() const { return exitQuestion_; }
    // Sends the game's sounds to another outlet and speech, which must
    // outlive the window: a test hears what the player would.
    void useSoundOutput(AudioOutlet& outlet, Speech& speech);

    QList<QObject*> ownedComponents() const override { return components_; }

    const std::string& programFolder() const { return programFolder_; }
    // Where a catalogue word's picture is: the folder it was listed from.
    std::string picturePathOf(const std::string& gameWord) const;

    // The board's controls (BoardControls).
    Panel* panel(BoardPanel panel) const override { return panels_.at(panelNumber(panel) - 1); }
    Board* board() const override { return board_; }
    Panel* exitPanel() const override { return exit_; }
    Panel* pictureFrame() const override { return frame_; }
    TJPEGImage* picture() const override { return picture_; }
    CaseCheckBox* letterCaseBox() const override { return letterCase_; }
    FlagFocus* flagFocus() const override { return flagFocus_; }
    LanguageComboBox* languageList() const override { return languages_; } // SceltaLingua

    // The flag's stripes RichiamaLingua1 ... 3, numbered from 1.
    FlagStripe* flagStripe(int stripe) const { return stripes_.at(stripe - 1); }
    // The design's Panel<number>, 1 ... kPanelCount.
    Panel* designPanel(int number) const { return panels_.at(number - 1); }
    MemoBox* catalogueMemo() const { return memo_; }     // Memo1, hidden
    TLanguage* translator() const { return language1_; } // Language1
    // The deal's pictures decoded in advance.
    PicturePrefetch* picturePrefetch() const { return prefetch_; }
    // The tile taken up by the keyboard or a tap, if any.
    const TilePlacement& tilePlacement() const { return *tilePlacement_; }

    // The game played on the board.
    // The game, with its catalogue listed.
    Game& game() const;
    // What the board shows of each move, on top of the game's changes.
    FeedbackAnimations& animations() const { return *animations_; }
    // The loudspeaker: sound on or off, on at every start.
    SoundToggle* soundToggle() const { return soundToggle_; }
    const FeedbackSounds& feedbackSounds() const { return *sounds_; }
    // Who plays, when the record knows children.
    ChildrenAtPlay& children() const { return *children_; }
    // The language of the words the next deal draws from.
    WordLanguage wordLanguage() const;
    // The language of the game's own texts: screen-reader names, the exit
    // question, "Chi gioca?".
    WordLanguage textsLanguage() const { return translation_.language(); }

    // Event handlers, named after the control and event of the design's
    // event table, which is how the program's documents refer to them.
    void FormCreate();
    void FormResize();
    // The exit panel Esci's click: the design numbers it as panel 36.
    void Panel36Click();
    // Release of any mouse button over any flag stripe.
    void RichiamaLingua1MouseUp();
    // Every pick from the language list and every edit of its text.
    void SceltaLinguaChange();
    // The play panel's click: deals.
    void Panel35Click();
    void MaiuscoloMinuscoloClick();
    // The rows share one handler per event, called with their row: drag
    // over and drop on the slots, and mouse moves over a slot or rest panel.
    bool SlotDragOver(QObject* source);
    void SlotDragDrop(int row, QObject* source);
    void RowMouseMove(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The panels' actions, asked for by the keyboard (WindowCommands).
    void deal() override;
    void quit() override;
    void openLanguageList() override;

    void createControls();
    void createControl(const ControlDesign& design);
    Panel* createPanel(const ControlDesign& design);
    void own(QObject* component);
    void setTabOrder();
    void bindSound();
    void makeFeedbackSounds(AudioOutlet& outlet, Speech& speech);
    bool gameInProgress() const;
    void refitBoard();
    void buildCatalogue();
    void translateToStartLanguage();
    // The game's own texts in language, said again on the window at once.
    void translateTexts(WordLanguage language);
    void focusFirstControl();
    void bindLanguageChoice();
    void bindGame();
    // Play by keyboard and by tapping, and what screen readers are told.
    void bindPlayWithoutDragging();

    std::string programFolder_;
    QByteArray caption_;
    QList<QObject*> components_;

    std::optional<WordLanguage> startLanguage_;
    GameTranslation translation_;
    // The language the board's screen-reader names were last given in.
    WordLanguage namesLanguage_ = WordLanguage::Italian;
    ScreenBoard screen_;
    std::unique_ptr<Game> game_;

    Board* board_ = nullptr;
    std::array<FlagStripe*, kFlagStripeCount> stripes_{};
    std::array<Panel*, kPanelCount> panels_{};
    Panel* frame_ = nullptr;
    TJPEGImage* picture_ = nullptr;
    MemoBox* memo_ = nullptr;
    Panel* exit_ = nullptr;
    LanguageComboBox* languages_ = nullptr;
    CaseCheckBox* letterCase_ = nullptr;
    TLanguage* language1_ = nullptr;
    TileDragController* drag_ = nullptr;
    PicturePrefetch* prefetch_ = nullptr;
    std::unique_ptr<DealPictures> dealPictures_;
    FlagFocus* flagFocus_ = nullptr;
    SoundToggle* soundToggle_ = nullptr;
    WindowPlacement* placement_ = nullptr;

    // Listeners of the game: they go before it.
    std::unique_ptr<WordLanguageSwitch> words_;
    std::unique_ptr<TilePlacement> tilePlacement_;
    std::unique_ptr<KeyboardPlay> keyboard_;
    std::unique_ptr<TapToPlace> taps_;
    std::unique_ptr<BoardAccessibility> accessibility_;
    std::unique_ptr<HearAgain> hearAgain_;
    FocusVisible* focusVisible_ = nullptr;
    ExitButton exitButton_ = ExitButton::ClosesAtOnce;
    ExitQuestion* exitQuestion_ = nullptr;
    FeedbackAnimations* animations_ = nullptr;
    std::unique_ptr<QtAudioOutlet> outlet_;
    std::unique_ptr<EspeakSpeech> speech_;
    std::unique_ptr<FeedbackSounds> sounds_;
    std::unique_ptr<SoundWarmUp> soundWarmUp_;
    std::unique_ptr<ChildrenAtPlay> children_;
};
