// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Principale.h"

#include "app/Board.h"
#include "app/BoardAccessibility.h"
#include "app/CaseCheckBox.h"
#include "app/ChildrenAtPlay.h"
#include "app/DesignFont.h"
#include "app/ExitQuestion.h"
#include "app/FocusVisible.h"
#include "app/HearAgain.h"
#include "app/FlagFocus.h"
#include "app/FeedbackAnimations.h"
#include "app/FeedbackSounds.h"
#include "app/SoundToggle.h"
#include "app/SoundWarmUp.h"
#include "app/FlagStripe.h"
#include "app/FlagThroughOpenList.h"
#include "app/KeyboardPlay.h"
#include "app/LanguageComboBox.h"
#include "app/MemoBox.h"
#include "app/Panel.h"
#include "app/QuendoApplication.h"
#include "core/ProgramVersion.h"
#include "core/Text.h"
#include "app/DealPictures.h"
#include "app/TapToPlace.h"
#include "app/TileDragController.h"
#include "app/TilePlacement.h"
#include "app/WindowPlacement.h"
#include "app/WordLanguageSwitch.h"
#include "game/Game.h"
#include "lang/Language.h"
#include "app/LanguageChoice.h"
#include "app/JPEGImage.h"
#include "picture/PicturePrefetch.h"
#include "sound/EspeakSpeech.h"
#include "sound/QtAudioOutlet.h"

#include <QApplication>
#include <QResizeEvent>
#include <QShortcut>
#include <vector>

namespace {

// The design's outer bounds of the restored window, frame included.
const QRect kDesignWindowBounds(40, 17, 747, 502);
// Below half the design size nothing on the board can be read.
const QSize kMinimumClientSize((kBoardDesignSize.width() + 1) / 2, (kBoardDesignSize.height() + 1) / 2);
// The design's caption: the title, then the project's address.
const std::string kCaptionAddress = "  https://quendo.example.org";

// The texts a language file may replace.
const std::vector<std::string> kTranslatedProperties = {"Principale.Esci.Caption", "Principale.Panel32.Caption",
                                                        "Principale.Panel34.Caption", "Principale.Panel35.Caption",
                                                        "Principale.Caption"};

} // namespace

TPrincipale::TPrincipale(std::string folder, std::optional<WordLanguage> startLanguage, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(folder)), startLanguage_(startLanguage),
      screen_(*this, [this](const std::string& word) { return picturePathOf(word); }),
      game_(std::make_unique<Game>(screen_))
{
    BoardAccessibility::installInterfaces();
    // The controls are named in the start language as they are made.
    if (startLanguage_)
        translation_.choose(*startLanguage_);
    namesLanguage_ = translation_.language();
    setObjectName(QStringLiteral("Principale"));
    setFont(designFont(kWindowFontPoints, false));
    setCaption(QByteArray::fromStdString(applicationTitle() + kCaptionAddress));
    createControls();
    setTabOrder();

    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    connect(exit_, &Panel::clicked, this, [this] { runEventHandler([this] { Panel36Click(); }); });
    bindLanguageChoice();
    bindGame();
    bindPlayWithoutDragging();
    bindSound();

    setMinimumSize(kMinimumClientSize);
    // The design places the restored window; it opens maximized.
    placement_ = new WindowPlacement(*this, kDesignWindowBounds);
    runEventHandler([this] { FormCreate(); });
}

TPrincipale::~TPrincipale()
{
    hearAgain_.reset();
    accessibility_.reset();
    taps_.reset();
    keyboard_.reset();
    tilePlacement_.reset();
    // The controls go before the game whose catalogue the memo shows.
    delete board_;
}

void TPrincipale::setCaption(const QByteArray& caption)
{
    caption_ = caption;
    setWindowTitle(displayText(caption_.toStdString()));
}

void TPrincipale::setExitButton(ExitButton behaviour)
{
    exitButton_ = behaviour;
    exit_->setVisible(behaviour != ExitButton::Hidden);
    if (behaviour == ExitButton::AsksFirst && !exitQuestion_) {
        // Spoken in the voice of the language it is written in.
        exitQuestion_ = new ExitQuestion(*this, *board_, [this](const QString& question) {
            sounds_->sayText(question.toStdString(), speechLanguageOf(textsLanguage()));
        });
        connect(exitQuestion_, &ExitQuestion::answered, this, [this](bool leave) {
            if (leave)
                close();
        });
    }
}

void TPrincipale::own(QObject* component)
{
    components_.append(component);
}

void TPrincipale::createControls()
{
    board_ = new Board(kBoardDesignSize, this);
    board_->setObjectName(QStringLiteral("PannelloPrincipale"));
    board_->setColor(kBoardColor);
    board_->setFocusPolicy(Qt::NoFocus);
    own(board_);

    for (const ControlDesign& design : boardDesign())
        createControl(design);

    language1_ = new TLanguage(this);
    language1_->setObjectName(QStringLiteral("Language1"));
    language1_->setProperties(kTranslatedProperties);
    own(language1_);

    board_->fillContainer(picture_);
    flagFocus_ = new FlagFocus({stripes_.begin(), stripes_.end()}, board_);
    board_->keepOutOfLayout(flagFocus_);
}

void TPrincipale::createControl(const ControlDesign& design)
{
    QWidget* control = nullptr;
    switch (design.kind) {
    case ControlKind::Stripe: {
        auto* stripe = new FlagStripe(design.name, design.bounds, design.color, this);
        board_->addStripe(stripe);
        stripes_.at(design.stripe - 1) = stripe;
        own(stripe);
        return;
    }
    case ControlKind::Panel:
        control = createPanel(design);
        break;
    case ControlKind::Picture:
        control = picture_ = new TJPEGImage(frame_);
        break;
    case ControlKind::Memo:
        control = memo_ = new MemoBox(game_->catalogue(), board_);
        break;
    case ControlKind::ComboBox:
        control = languages_ = new LanguageComboBox(board_);
        languages_->setText(design.text);
        break;
    case ControlKind::CheckBox:
        control = letterCase_ = new CaseCheckBox(board_);
        letterCase_->setProperty("Caption", QByteArray(design.text));
        letterCase_->setChecked(true);
        break;
    case ControlKind::SoundToggle:
        control = soundToggle_ = new SoundToggle(board_);
        break;
    }
    control->setObjectName(design.name);
    control->setGeometry(design.bounds);
    if (design.points > 0)
        setDesignFont(control, design.points, design.bold);
    control->setEnabled(design.enabled);
    if (!design.shown)
        control->hide();
    // The loudspeaker is an addition to the design: no language file
    // addresses it, so it stays out of the owned components.
    if (design.role != ControlRole::SoundToggle)
        own(control);
}

Panel* TPrincipale::createPanel(const ControlDesign& design)
{
    auto* panel = new Panel(board_);
    panel->setColor(design.color);
    panel->setCaption(design.text);
    panel->setCaptionAlignment(design.alignment);
    switch (design.role) {
    case ControlRole::GamePanel:
        panels_.at(panelNumber(design.panel) - 1) = panel;
        break;
    case ControlRole::PictureFrame:
        frame_ = panel;
        break;
    case ControlRole::ExitPanel:
        exit_ = panel;
        break;
    default:
        break;
    }
    return panel;
}

void TPrincipale::setTabOrder()
{
    // Tab goes down the tiles, then to the play panel, the exit panel and the
    // flag, then through the design's own order, the language list, the memo
    // and the check box, and the loudspeaker closes the round. Panels take
    // the focus from the keyboard only, so the mouse never leaves an outline
    // behind; hidden and disabled controls are passed over.
    struct Stop {
        QWidget* control;
        Qt::FocusPolicy policy;
    };
    std::vector<Stop> order;
    for (int number = 1; number <= kRowCount; ++number)
        order.push_back({tile(number), Qt::TabFocus});
    order.insert(order.end(),
                 {{playPanel(), Qt::TabFocus},
                  {exit_, Qt::TabFocus},
                  {flagFocus_, Qt::TabFocus},
                  {languages_, Qt::StrongFocus},
                  {memo_, Qt::StrongFocus},
                  {letterCase_, Qt::StrongFocus},
                  {soundToggle_, Qt::TabFocus}});
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i].control->setFocusPolicy(order[i].policy);
        if (i > 0)
            QWidget::setTabOrder(order[i - 1].control, order[i].control);
    }
}

void TPrincipale::bindSound()
{
    outlet_ = std::make_unique<QtAudioOutlet>();
    speech_ = std::make_unique<EspeakSpeech>();
    soundWarmUp_ = std::make_unique<SoundWarmUp>(*outlet_);
    game_->addListener(*soundWarmUp_);
    makeFeedbackSounds(*outlet_, *speech_);
    connect(soundToggle_, &SoundToggle::toggled, this, [this](bool on) { sounds_->setSoundOn(on); });
    // A child's name is said in the voice of the words the class reads.
    children_ = std::make_unique<ChildrenAtPlay>(
        *board_, *game_, programFolder_,
        [this](const QString& name) { sounds_->sayText(name.toStdString(), speechLanguageOf(wordLanguage())); },
        [this] { return std::string(languageCode(wordLanguage())); });
}

void TPrincipale::makeFeedbackSounds(AudioOutlet& outlet, Speech& speech)
{
    if (sounds_)
        game_->removeListener(*sounds_);
    sounds_ = std::make_unique<FeedbackSounds>(outlet, speech,
                                               [this](const std::string& word) { return picturePathOf(word); });
    game_->addListener(*sounds_);
}

void TPrincipale::useSoundOutput(AudioOutlet& outlet, Speech& speech)
{
    const bool on = sounds_->soundOn();
    const SpeechLanguage language = sounds_->language();
    makeFeedbackSounds(outlet, speech);
    sounds_->setSoundOn(on);
    sounds_->setLanguage(language);
}

void TPrincipale::bindPlayWithoutDragging()
{
    tilePlacement_ = std::make_unique<TilePlacement>(*this, *game_);
    WindowCommands& commands = *this;
    keyboard_ = std::make_unique<KeyboardPlay>(*this, *this, *game_, *tilePlacement_, commands);
    taps_ = std::make_unique<TapToPlace>(*this, *this, *tilePlacement_, *drag_);
    accessibility_ = std::make_unique<BoardAccessibility>(*this, *game_);
    hearAgain_ = std::make_unique<HearAgain>(*this, *game_, *tilePlacement_,
                                             HearAgain::Voice{[this](const std::string& word) {
                                                                  if (sounds_)
                                                                      sounds_->sayWord(word);
                                                              },
                                                              [this] {
                                                                  if (sounds_)
                                                                      sounds_->rowLeft();
                                                              }});
    focusVisible_ = new FocusVisible(*this);
}

void TPrincipale::FormCreate()
{
    refitBoard();
    buildCatalogue();
    // The language file's paths start at the application's main window,
    // which the window becomes only once it is made.
    if (startLanguage_)
        QMetaObject::invokeMethod(
            this, [this] { runEventHandler([this] { translateToStartLanguage(); }); }, Qt::QueuedConnection);
}

void TPrincipale::translateToStartLanguage()
{
    languages_->setText(std::string(languageName(*startLanguage_)));
    chooseLanguage(*languages_, *language1_, programFolder_);
}

void TPrincipale::FormResize()
{
    refitBoard();
}

void TPrincipale::Panel36Click()
{
    if (exitButton_ == ExitButton::AsksFirst && gameInProgress()) {
        exitQuestion_->ask();
        return;
    }
    close();
}

bool TPrincipale::gameInProgress() const
{
    return !game_->state().playPanelShown;
}

void TPrincipale::deal()
{
    Panel35Click();
}

void TPrincipale::quit()
{
    Panel36Click();
}

void TPrincipale::openLanguageList()
{
    RichiamaLingua1MouseUp();
}

void TPrincipale::RichiamaLingua1MouseUp()
{
    ::openLanguageList(*languages_, programFolder_);
}

void TPrincipale::SceltaLinguaChange()
{
    const std::string chosen = languages_->text();
    chooseLanguage(*languages_, *language1_, programFolder_);
    words_->choose(chosen);
    // A language file of none of the five keeps the texts there were, as it
    // keeps the words.
    if (const std::optional<WordLanguage> language = languageOfName(chosen))
        translateTexts(*language);
}

void TPrincipale::translateTexts(WordLanguage language)
{
    if (!translation_.choose(language))
        return;
    // Qt tells the windows later; the screen reader hears the new names now.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &change);
}

void TPrincipale::bindLanguageChoice()
{
    // Heard before the deal's other listeners, which look up the new words' pictures.
    words_ = std::make_unique<WordLanguageSwitch>(programFolder_, *memo_, [this](WordLanguage language) {
        if (sounds_)
            sounds_->setLanguage(speechLanguageOf(language));
    });
    game_->addListener(*words_);
    for (FlagStripe* stripe : stripes_)
        connect(stripe, &FlagStripe::mouseReleased, this,
                [this] { runEventHandler([this] { RichiamaLingua1MouseUp(); }); });
    connect(languages_, &LanguageComboBox::changed, this,
            [this] { runEventHandler([this] { SceltaLinguaChange(); }); });
    new FlagThroughOpenList(
        *languages_, *board_, [this] { runEventHandler([this] { RichiamaLingua1MouseUp(); }); }, this);
}

void TPrincipale::Panel35Click()
{
    memo_->receiveLines();
    game_->deal();
}

void TPrincipale::MaiuscoloMinuscoloClick()
{
    game_->applyLetterCase();
}

bool TPrincipale::SlotDragOver(QObject* source)
{
    // A slot takes any panel; only tiles are ever dragged.
    return qobject_cast<Panel*>(source) != nullptr;
}

void TPrincipale::SlotDragDrop(int row, QObject* source)
{
    if (const int number = tileNumberOf(source))
        game_->drop(row, number);
}

void TPrincipale::RowMouseMove(int row)
{
    game_->preview(row);
}

void TPrincipale::bindGame()
{
    drag_ = new TileDragController(this);
    prefetch_ = new PicturePrefetch(this);
    picture_->setPrefetch(prefetch_);
    dealPictures_ = std::make_unique<DealPictures>(*game_, *picture_, *prefetch_,
                                                   [this](const std::string& word) { return picturePathOf(word); });
    game_->addListener(*dealPictures_);
    animations_ = new FeedbackAnimations(*this, *game_, this);
    game_->addListener(*animations_);

    connect(playPanel(), &Panel::clicked, this, [this] { runEventHandler([this] { Panel35Click(); }); });
    connect(letterCase_, &CaseCheckBox::clicked, this,
            [this] { runEventHandler([this] { MaiuscoloMinuscoloClick(); }); });
    connect(drag_, &TileDragController::dragStarted, this, [this](QWidget* dragged) {
        if (const int number = tileNumberOf(dragged))
            runEventHandler([this, number] { game_->takeTile(number); });
    });

    for (int row = 1; row <= kRowCount; ++row) {
        drag_->addSource(tile(row));
        // The drag controller runs these inside the default handler itself.
        drag_->addTarget(
            slot(row), [this](QObject* source) { return SlotDragOver(source); },
            [this, row](QObject* source) { SlotDragDrop(row, source); });
        // The whole row is the target: a drop on the rest panel of an open
        // row is a drop on its slot; a completed row takes nothing.
        drag_->addTarget(
            restPanel(row), [this, row](QObject* source) { return slot(row)->isEnabled() && SlotDragOver(source); },
            [this, row](QObject* source) { SlotDragDrop(row, source); });
        for (Panel* hovered : {slot(row), restPanel(row)}) {
            // Disabled panels report no moves, so nothing shows before a deal.
            hovered->setMouseTracking(true);
            connect(hovered, &Panel::mouseMoved, this,
                    [this, row] { runEventHandler([this, row] { RowMouseMove(row); }); });
        }
    }
}

void TPrincipale::refitBoard()
{
    board_->setGeometry(rect());
}

void TPrincipale::buildCatalogue()
{
    words_->start(startLanguage_.value_or(WordLanguage::Italian));
}

Game& TPrincipale::game() const
{
    if (memo_)
        memo_->receiveLines();
    return *game_;
}

std::string TPrincipale::picturePathOf(const std::string& gameWord) const
{
    return words_->picturePathOf(gameWord);
}

WordLanguage TPrincipale::wordLanguage() const
{
    memo_->receiveLines();
    return words_->listedLanguage();
}

void TPrincipale::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    runEventHandler([this] { FormResize(); });
}

void TPrincipale::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        focusFirstControl();
    // Qt's own notice follows the one sent at the choice: the names are
    // given once for each language.
    if (event->type() == QEvent::LanguageChange && accessibility_ && namesLanguage_ != textsLanguage()) {
        namesLanguage_ = textsLanguage();
        accessibility_->retranslate();
    }
}

void TPrincipale::focusFirstControl()
{
    if (QApplication::focusWidget())
        return;
    // The play panel first: a child's first Space starts a game.
    for (QWidget* control : {static_cast<QWidget*>(playPanel()), static_cast<QWidget*>(languages_),
                             static_cast<QWidget*>(memo_), static_cast<QWidget*>(letterCase_)}) {
        if (control->isVisible() && control->isEnabled()) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}
