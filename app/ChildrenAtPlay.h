// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Children on the game's board: when the record knows children, "Chi
// gioca?" opens over the board before the first deal; the chosen child shows
// on the board, a click there asks again, and the child's games go to the
// record through the writer thread.
//
// A fresh install has no record file: then nothing is read, nothing is
// made, and nothing of this shows. The children are read on a thread of
// their own, so a school's server that is slow to answer never holds up the
// window. When the record cannot be read or written the game plays on
// unrecorded and the reason shows once, small, where the child's name is.

#include "app/GameRecorder.h"
#include "app/PlayerBadge.h"
#include "app/WhoPlays.h"
#include "records/RecordFault.h"
#include "records/Records.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Board;
class Game;

class ChildrenAtPlay : public QObject {
    Q_OBJECT

public:
    // The badge's place on the board, in design pixels: under the word line,
    // left of the loudspeaker, where the design has nothing.
    static const QRect kBadgeBounds;

    // Everything given must outlive this object but the board, which may go
    // first. The record is where records.conf and the XDG folders say.
    // sayName speaks a name offered on "Chi gioca?" when the sound is on.
    // wordsLanguage names the language of the words dealt ("it"), for the record.
    ChildrenAtPlay(Board& board, Game& game, std::string programFolder, std::function<void(const QString&)> sayName,
                   std::function<std::string()> wordsLanguage);
    ~ChildrenAtPlay() override;

    WhoPlays* whoPlays() const { return whoPlays_; }
    PlayerBadge* badge() const { return badge_; }
    // The child who plays, if one was chosen.
    const std::optional<Child>& player() const { return player_; }

private:
    struct Loaded {
        std::vector<Child> children;
        std::optional<RecordFault> fault;
    };

    static std::optional<StoreChoice> configuredChoice(std::optional<RecordFault>& fault);
    void loadChildren();
    void childrenLoaded(const Loaded& loaded);
    void askWhoPlays();
    void play(const Child& child);
    void recordingStopped(const RecordFault& fault);
    // The note on the badge: why the games are not recorded, or none.
    void showNotRecorded(const std::optional<RecordFault>& fault);
    QImage pictureOf(const std::string& pictureKey) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<Board> board_;
    // The board as events name it, compared without looking at the object.
    const QObject* boardObject_;
    Game& game_;
    std::string programFolder_;
    QPointer<WhoPlays> whoPlays_;
    QPointer<PlayerBadge> badge_;

    std::optional<Records> records_;
    std::future<void> loading_;
    std::vector<Child> children_;
    std::optional<Child> player_;
    std::optional<RecordFault> recordingFault_;
    // The reason the badge shows, worded again in a new language.
    std::optional<RecordFault> notRecorded_;
    GameRecorder recorder_;
    std::unique_ptr<RecordWriter> writer_;
};
