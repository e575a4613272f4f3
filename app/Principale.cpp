// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Principale.h"

#include "app/Board.h"
#include "app/BoardAccessibility.h"
#include "app/CaseCheckBox.h"
#include "app/ChildrenAtPlay.h"
#include "app/DesignFont.h"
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
#include "game/Game.h"
#include "game/PersonalFolder.h"
#include "lang/Language.h"
#include "app/LanguageChoice.h"
#include "app/JPEGImage.h"
#include "picture/PicturePrefetch.h"
#include "sound/EspeakSpeech.h"
#include "sound/QtAudioOutlet.h"

#include <QApplication>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <vector>

namespace {

const QRect kDesignWindowBounds(40, 17, 747, 502); // outer bounds, frame included
const QSize kBoardDesignSize(738, 465);
// Below half the design size nothing on the board can be read.
// Left of the letter-case check box, in the space under the word line.
const QRect kSoundToggleBounds(600, 380, 26, 24);
const QSize kMinimumClientSize((kBoardDesignSize.width() + 1) / 2, (kBoardDesignSize.height() + 1) / 2);
// How long after the first restore the window manager may still change
// the frame it puts round the window.
constexpr int kFrameSettleMilliseconds = 1500;
// The design's caption: the title, then the project's address.
const std::string kCaptionAddress = "  https://quendo.example.org";

// The texts a language file may replace.
const std::vector<std::string> kTranslatedProperties = {"Principale.Esci.Caption", "Principale.Panel32.Caption",
                                                        "Principale.Panel34.Caption", "Principale.Panel35.Caption",
                                                        "Principale.Caption"};

const QColor kBoardColor(192, 220, 192);
const QColor kFrameColor(255, 255, 255);
const QColor kWordLineColor(192, 192, 192);
const QColor kScoreColor(240, 251, 255);
const QColor kButtonColor(240, 202, 166);

constexpr int kRowPoints = 16;    // height -21
constexpr int kScorePoints = 14;  // height -19
constexpr int kButtonPoints = 20; // height -27

// The rows' columns: tile, slot, rest panel.
constexpr int kTileLeft = 6;
constexpr int kTileWidth = 67;
constexpr int kSlotLeft = 88;
constexpr int kSlotWidth = 65;
constexpr int kRestLeft = 160;
constexpr int kRestWidth = 241;

constexpr int kRowTop = 11;
constexpr int kRowPitch = 40;
constexpr int kRowHeight = 38;

QRect rowBounds(int left, int row, int width)
{
    return QRect(left, kRowTop + kRowPitch * (row - 1), width, kRowHeight);
}

} // namespace

TPrincipale::TPrincipale(std::string folder, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(folder)), screen_(*this), game_(std::make_unique<Game>(screen_))
{
    BoardAccessibility::installInterfaces();
    setObjectName(QStringLiteral("Principale"));
    setFont(designFont(kWindowFontPoints, false));
    setCaption(QByteArray::fromStdString(applicationTitle() + kCaptionAddress));
    createControls();
    setTabOrderAndFocus();

    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    connect(exit_, &Panel::clicked, this, [this] { runEventHandler([this] { Panel36Click(); }); });
    bindLanguageChoice();
    bindGame();
    bindPlayWithoutDragging();
    bindSound();

    setMinimumSize(kMinimumClientSize);
    // The design places the restored window; it opens maximized.
    move(kDesignWindowBounds.topLeft());
    resize(kDesignWindowBounds.size());
    runEventHandler([this] { FormCreate(); });
}

TPrincipale::~TPrincipale()
{
    accessibility_.reset();
    taps_.reset();
    keyboard_.reset();
    placement_.reset();
    // The controls go before the game whose catalogue the memo shows.
    delete board_;
}

void TPrincipale::setCaption(const QByteArray& caption)
{
    caption_ = caption;
    setWindowTitle(displayText(caption_.toStdString()));
}

void TPrincipale::own(QObject* component)
{
    components_.append(component);
}

Panel* TPrincipale::createPanel(const QByteArray& name, const QRect& bounds, const QColor& color, int points,
                                const char* caption)
{
    auto* panel = new Panel(board_);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(bounds);
    panel->setColor(color);
    setDesignFont(panel, points, true);
    panel->setCaption(caption);
    own(panel);
    return panel;
}

void TPrincipale::createControls()
{
    board_ = new Board(kBoardDesignSize, this);
    board_->setObjectName(QStringLiteral("PannelloPrincipale"));
    board_->setColor(kBoardColor);
    board_->setFocusPolicy(Qt::NoFocus);
    own(board_);

    const std::array<QColor, kFlagStripeCount> flag = {QColor(0, 128, 0), QColor(255, 255, 255), QColor(255, 0, 0)};
    const std::array<int, kFlagStripeCount> stripeLefts = {359, 370, 382};
    for (int i = 0; i < kFlagStripeCount; ++i) {
        stripes_[i] = new FlagStripe(QStringLiteral("RichiamaLingua%1").arg(i + 1), QRect(stripeLefts[i], 424, 12, 28),
                                     flag[i], this);
        board_->addStripe(stripes_[i]);
        own(stripes_[i]);
    }

    createRowPanels();
    struct SinglePanel {
        BoardRole role;
        QRect bounds;
        QColor color;
        int points;
        const char* caption;
    };
    const SinglePanel singles[] = {
        {BoardRole::WordLine, QRect(408, 331, 321, 38), kWordLineColor, kRowPoints, ""},
        {BoardRole::ScoreCaption, QRect(6, 419, 171, 38), kScoreColor, kScorePoints, "HAI TROVATO"},
        {BoardRole::Score, QRect(176, 419, 33, 38), kScoreColor, kScorePoints, ""},
        {BoardRole::WordsCaption, QRect(208, 419, 137, 38), kScoreColor, kScorePoints, "PAROLE"},
        {BoardRole::Play, QRect(408, 418, 233, 39), kButtonColor, kButtonPoints, "GIOCA"},
    };
    for (const SinglePanel& single : singles) {
        const BoardPanel panel{single.role};
        panels_[panelNumber(panel) - 1] = createPanel(QByteArray::fromStdString(designName(panel)), single.bounds,
                                                      single.color, single.points, single.caption);
    }

    memo_ = new MemoBox(game_->catalogue(), board_);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(208, 264, 505, 41);
    setDesignFont(memo_, kWindowFontPoints, false);
    memo_->hide();
    own(memo_);

    exit_ = createPanel("Esci", QRect(648, 418, 81, 39), kButtonColor, kButtonPoints, "ESCI");

    languages_ = new LanguageComboBox(board_);
    languages_->setObjectName(QStringLiteral("SceltaLingua"));
    languages_->setGeometry(360, 248, 275, 39);
    setDesignFont(languages_, kButtonPoints, true);
    languages_->setText("italiano");
    languages_->hide();
    own(languages_);

    letterCase_ = new CaseCheckBox(board_);
    letterCase_->setObjectName(QStringLiteral("MaiuscoloMinuscolo"));
    letterCase_->setGeometry(632, 384, 97, 17);
    setDesignFont(letterCase_, kWindowFontPoints, false);
    letterCase_->setProperty("Caption", QByteArray("a --> A"));
    letterCase_->setChecked(true);
    own(letterCase_);

    // An addition to the design, so no language file addresses it and it
    // stays out of the owned components.
    soundToggle_ = new SoundToggle(board_);
    soundToggle_->setObjectName(QStringLiteral("SoundToggle"));
    soundToggle_->setGeometry(kSoundToggleBounds);

    language1_ = new TLanguage(this);
    language1_->setObjectName(QStringLiteral("Language1"));
    language1_->setProperties(kTranslatedProperties);
    own(language1_);

    board_->fillContainer(picture_);
}

void TPrincipale::createRowPanels()
{
    // Windowed controls stack in creation order, the later above the earlier:
    // the tiles, then the slots, then the rest panels, with the picture frame
    // right after the first tile.
    for (int number = 1; number <= 3 * kRowCount; ++number) {
        const BoardPanel role = panelOfNumber(number);
        const QByteArray name = QByteArray::fromStdString(designName(role));
        Panel* panel = nullptr;
        switch (role.role) {
        case BoardRole::Tile:
            panel = createPanel(name, rowBounds(kTileLeft, role.index, kTileWidth), kBoardColor, kRowPoints);
            break;
        case BoardRole::Slot:
            panel = createPanel(name, rowBounds(kSlotLeft, role.index, kSlotWidth), kBoardColor, kRowPoints);
            panel->setCaptionAlignment(Qt::AlignRight);
            break;
        default:
            panel = createPanel(name, rowBounds(kRestLeft, role.index, kRestWidth), kBoardColor, kRowPoints);
            panel->setCaptionAlignment(Qt::AlignLeft);
            break;
        }
        panel->setEnabled(false);
        panels_[number - 1] = panel;

        if (number == 1) {
            frame_ = createPanel("ImmagineContenitore", QRect(408, 11, 321, 318), kFrameColor, kWindowFontPoints);
            setDesignFont(frame_, kWindowFontPoints, false);
            picture_ = new TJPEGImage(frame_);
            picture_->setObjectName(QStringLiteral("Immagine"));
            picture_->setGeometry(1, 1, 319, 316);
            own(picture_);
        }
    }
}

void TPrincipale::setTabOrderAndFocus()
{
    languages_->setFocusPolicy(Qt::StrongFocus);
    memo_->setFocusPolicy(Qt::StrongFocus);
    letterCase_->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(languages_, memo_);
    setTabOrder(memo_, letterCase_);
    soundToggle_->setFocusPolicy(Qt::TabFocus);
    setTabOrder(letterCase_, soundToggle_);
}

void TPrincipale::bindSound()
{
    outlet_ = std::make_unique<QtAudioOutlet>();
    speech_ = std::make_unique<EspeakSpeech>();
    soundWarmUp_ = std::make_unique<SoundWarmUp>(*outlet_);
    game_->addListener(*soundWarmUp_);
    sounds_ = std::make_unique<FeedbackSounds>(*outlet_, *speech_,
                                               [this](const std::string& word) { return picturePathOf(word); });
    game_->addListener(*sounds_);
    connect(soundToggle_, &SoundToggle::toggled, this, [this](bool on) { sounds_->setSoundOn(on); });
    children_ = std::make_unique<ChildrenAtPlay>(*board_, *game_, programFolder_, *outlet_, *speech_, *sounds_);
}

void TPrincipale::bindPlayWithoutDragging()
{
    flagFocus_ = new FlagFocus({stripes_.begin(), stripes_.end()}, board_);
    board_->keepOutOfLayout(flagFocus_);

    // Tab goes down the tiles, then to the play panel, the exit panel and the
    // flag, in front of the design's own order. Panels take the focus from
    // the keyboard only, so the mouse never leaves an outline behind.
    QList<QWidget*> order;
    for (int number = 1; number <= kRowCount; ++number)
        order.append(tile(number));
    order += {playPanel(), exit_, flagFocus_, languages_};
    for (int i = 0; i + 1 < order.size(); ++i) {
        order[i]->setFocusPolicy(qobject_cast<Panel*>(order[i]) ? Qt::TabFocus : order[i]->focusPolicy());
        setTabOrder(order[i], order[i + 1]);
    }

    placement_ = std::make_unique<TilePlacement>(*this);
    keyboard_ = std::make_unique<KeyboardPlay>(*this, *placement_, *flagFocus_);
    taps_ = std::make_unique<TapToPlace>(*this, *placement_, *drag_);
    accessibility_ = std::make_unique<BoardAccessibility>(*this, *flagFocus_);
}

void TPrincipale::FormCreate()
{
    refitBoard();
    buildCatalogue();
}

void TPrincipale::FormResize()
{
    refitBoard();
}

void TPrincipale::Panel36Click()
{
    close();
}

void TPrincipale::RichiamaLingua1MouseUp()
{
    openLanguageList(*languages_, programFolder_);
}

void TPrincipale::SceltaLinguaChange()
{
    chooseLanguage(*languages_, *language1_, programFolder_);
}

void TPrincipale::bindLanguageChoice()
{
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
    animations_ = new FeedbackAnimations(*this, this);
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
        for (Panel* hovered : {slot(row), restPanel(row)}) {
            // Disabled panels report no moves, so nothing shows before a deal.
            hovered->setMouseTracking(true);
            connect(hovered, &Panel::mouseMoved, this,
                    [this, row] { runEventHandler([this, row] { RowMouseMove(row); }); });
        }
    }
}

int TPrincipale::tileNumberOf(QObject* widget) const
{
    for (int number = 1; number <= kRowCount; ++number)
        if (tile(number) == widget)
            return number;
    return 0;
}

void TPrincipale::refitBoard()
{
    board_->setGeometry(rect());
}

void TPrincipale::buildCatalogue()
{
    // A shared library of many thousand pictures takes longer to list than
    // the window takes to open: the listing runs beside the opening, and the
    // first use of the catalogue waits for it.
    listing_ = std::async(std::launch::async, [program = programFolder_, personal = personalPictureFolder()] {
        return ::buildCatalogue(program, personal);
    });
    memo_->awaitLines([this] {
        catalogue_ = listing_.get();
        memo_->setLines(catalogue_.takeNames());
    });
}

Game& TPrincipale::game() const
{
    if (memo_)
        memo_->receiveLines();
    return *game_;
}

std::string TPrincipale::picturePathOf(const std::string& gameWord) const
{
    memo_->receiveLines();
    return catalogue_.picturePathOf(gameWord);
}

void TPrincipale::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    runEventHandler([this] { FormResize(); });
    if (placingDesignBounds_ && windowState() == Qt::WindowNoState)
        takeDesignBounds();
}

void TPrincipale::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool restored = (change->oldState() & Qt::WindowMaximized) && windowState() == Qt::WindowNoState;
        if (restored && !designBoundsTaken_) {
            designBoundsTaken_ = true;
            placingDesignBounds_ = true;
            // The window manager applies its own restore geometry first, and
            // may report the restored window's frame only afterwards.
            QTimer::singleShot(0, this, &TPrincipale::takeDesignBounds);
            QTimer::singleShot(kFrameSettleMilliseconds, this, [this] { placingDesignBounds_ = false; });
        }
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        focusFirstControl();
    }
}

void TPrincipale::takeDesignBounds()
{
    // The design bounds include the frame: the client area is what the
    // frame the window manager reports now leaves inside them.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect client = kDesignWindowBounds.marginsRemoved(frame);
    if (geometry() != client)
        setGeometry(client);
}

void TPrincipale::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (placingDesignBounds_ && windowState() == Qt::WindowNoState)
        takeDesignBounds();
}

void TPrincipale::focusFirstControl()
{
    if (QApplication::focusWidget())
        return;
    for (QWidget* control :
         {static_cast<QWidget*>(languages_), static_cast<QWidget*>(memo_), static_cast<QWidget*>(letterCase_)}) {
        if (control->isVisible() && control->isEnabled()) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}
