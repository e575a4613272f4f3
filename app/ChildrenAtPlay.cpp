// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChildrenAtPlay.h"

#include "app/Board.h"
#include "app/PlayerBadge.h"
#include "records/RecordFaultText.h"
#include "app/WhoPlays.h"
#include "core/PictureNames.h"
#include "core/TeacherSettings.h"
#include "core/RegularFile.h"
#include "game/Game.h"
#include "picture/PictureImage.h"
#include "records/PracticeDraw.h"
#include "records/SqliteStore.h"

#include <QEvent>
#include <cstdio>
#include <variant>

namespace {

// A child's picture is a word picture, a few kilobytes; a larger file is
// not one of them.
constexpr std::size_t kLargestChildPicture = 8u << 20;

void tellOnTerminal(const std::string& text)
{
    std::fprintf(stderr, "quendo: %s\n", text.c_str());
}

} // namespace

const QRect ChildrenAtPlay::kBadgeBounds(408, 373, 186, 40);

ChildrenAtPlay::ChildrenAtPlay(Board& board, Game& game, std::string programFolder,
                               std::function<void(const QString&)> sayName, std::function<std::string()> wordsLanguage)
    : board_(&board), boardObject_(&board), game_(game), programFolder_(std::move(programFolder)),
      recorder_(
          game,
          [this](GameRecordEvent event) {
              if (writer_)
                  writer_->record(std::move(event));
          },
          std::move(wordsLanguage))
{
    badge_ = new PlayerBadge(&board);
    badge_->setGeometry(kBadgeBounds);
    connect(badge_, &PlayerBadge::clicked, this, [this] {
        if (children_.empty())
            loadChildren();
        else
            askWhoPlays();
    });

    whoPlays_ = new WhoPlays([this](const std::string& key) { return pictureOf(key); }, &board);
    board.keepOutOfLayout(whoPlays_);
    board.installEventFilter(this);
    connect(whoPlays_, &WhoPlays::chosen, this, &ChildrenAtPlay::play);
    connect(whoPlays_, &WhoPlays::nameOffered, this, std::move(sayName));

    game_.addListener(recorder_);

    std::optional<RecordFault> fault;
    if (const auto choice = configuredChoice(fault)) {
        records_.emplace(*choice);
        loadChildren();
    } else if (fault) {
        tellOnTerminal(fault->text);
        // A school's settings the game cannot use leave every game
        // unrecorded: a teacher sees why where a child's name shows, as for
        // a damaged record, not only on a terminal.
        if (std::holds_alternative<SettingsFault>(fault->kind)) {
            badge_->showChild({}, {});
            showNotRecorded(fault);
        }
    }
}

ChildrenAtPlay::~ChildrenAtPlay()
{
    game_.removeListener(recorder_);
    // The writer stores what was handed over before it ends; its last
    // callbacks are queued to this object and go with it.
    writer_.reset();
    if (loading_.valid())
        loading_.wait();
    if (board_)
        board_->removeEventFilter(this);
}

std::optional<StoreChoice> ChildrenAtPlay::configuredChoice(std::optional<RecordFault>& fault)
{
    try {
        StoreChoice choice = configuredStore(RecordsEnvironment::fromProcess());
        // No file, no children: a fresh install reads nothing and makes
        // nothing at start.
        if (choice.kind == StoreChoice::Kind::Sqlite && !SqliteStore(choice.sqlitePath).exists())
            return std::nullopt;
        return choice;
    } catch (const std::exception& e) {
        fault = RecordFault::of(e);
        return std::nullopt;
    }
}

void ChildrenAtPlay::loadChildren()
{
    if (!records_ || loading_.valid())
        return;
    loading_ = std::async(std::launch::async, [this, choice = records_->choice()] {
        Loaded loaded;
        try {
            loaded.children = makeStore(choice)->children();
        } catch (const std::exception& e) {
            loaded.fault = RecordFault::of(e);
        }
        QMetaObject::invokeMethod(
            this,
            [this, loaded] {
                loading_.get();
                childrenLoaded(loaded);
            },
            Qt::QueuedConnection);
    });
}

void ChildrenAtPlay::childrenLoaded(const Loaded& loaded)
{
    if (loaded.fault) {
        tellOnTerminal(loaded.fault->text);
        if (badge_)
            badge_->showChild({}, {});
        showNotRecorded(loaded.fault);
        return;
    }
    children_ = loaded.children;
    if (children_.empty()) {
        if (badge_)
            badge_->hide();
        return;
    }
    showNotRecorded(recordingFault_);
    // A child already playing keeps playing until someone asks again.
    if (!player_)
        askWhoPlays();
}

void ChildrenAtPlay::askWhoPlays()
{
    if (!whoPlays_ || !board_)
        return;
    whoPlays_->setGeometry(board_->rect());
    whoPlays_->ask(children_);
}

void ChildrenAtPlay::play(const Child& child)
{
    // The child who asked and chose herself again goes on with her game.
    const bool samePlayer = player_ && player_->id == child.id && recorder_.recording();
    player_ = child;
    if (badge_)
        badge_->showChild(QString::fromStdString(child.name), pictureOf(child.picture));
    if (recordingFault_)
        return;
    if (!writer_ && records_) {
        WriterCallbacks callbacks;
        callbacks.stopped = [this](const RecordFault& fault) {
            QMetaObject::invokeMethod(
                this, [this, fault] { recordingStopped(fault); }, Qt::QueuedConnection);
        };
        writer_ = records_->startWriter(std::move(callbacks));
    }
    if (!samePlayer) {
        recorder_.startRecording(child.id, machineName());
        // The child's own practice from the next deal on: the teacher's
        // choice of words, and what the record says she still misses.
        if (records_)
            game_.setWordDraw(
                practiceWordDraw(records_->store(), child.id, TeacherSettings().distinctWordsWithoutChild()));
    }
}

void ChildrenAtPlay::recordingStopped(const RecordFault& fault)
{
    if (recordingFault_)
        return;
    recordingFault_ = fault;
    recorder_.stopRecording();
    tellOnTerminal("the games are not recorded: " + fault.text);
    showNotRecorded(fault);
}

void ChildrenAtPlay::showNotRecorded(const std::optional<RecordFault>& fault)
{
    notRecorded_ = fault;
    if (badge_)
        badge_->setNote(fault ? tr("Non registro i giochi: %1").arg(recordFaultText(*fault)) : QString());
}

QImage ChildrenAtPlay::pictureOf(const std::string& pictureKey) const
{
    if (pictureKey.empty())
        return {};
    // A picture missing or broken since the child was added: the name's
    // initial stands in for it, and the game goes on.
    try {
        const std::string path = picturePath(programFolder_, pictureKey + std::string(kPictureExtension));
        return decodePicture(readWholeFile(path, kLargestChildPicture), DecodeSettings{});
    } catch (const std::exception& e) {
        tellOnTerminal(e.what());
        return {};
    }
}

bool ChildrenAtPlay::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: events reach here while the board is being destroyed,
    // when it is no longer a Board to look at through board_.
    if (event->type() == QEvent::Resize && whoPlays_ && watched == boardObject_)
        whoPlays_->setGeometry(board_->rect());
    // The board hears of a new language for the game's texts with its window.
    if (event->type() == QEvent::LanguageChange && watched == boardObject_ && notRecorded_)
        showNotRecorded(notRecorded_);
    return QObject::eventFilter(watched, event);
}
