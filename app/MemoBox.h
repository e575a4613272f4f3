// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden multi-line text box that shows the word catalogue, one name a
// line. Its lines are the game's catalogue itself, kept as bytes, so a name
// is never split or re-encoded, and a language file that writes Lines
// changes what the game deals from. The box lays its text out only when it
// is shown: a catalogue of many thousand names costs nothing while hidden.

#include "core/ControlProperties.h"

#include <QByteArrayList>
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

class MemoBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QByteArrayList Lines READ linesProperty WRITE setLinesProperty)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ x WRITE setLeft)
    Q_PROPERTY(int Top READ y WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    QUENDO_CONTROL_ACCESSORS

public:
    // REQUIRES: lines outlives the box.
    explicit MemoBox(std::vector<std::string>& lines, QWidget* parent = nullptr);

    const std::vector<std::string>& lines() const;
    void setLines(std::vector<std::string> lines);

    // The lines may still be on their way: the window lists its pictures
    // while it opens. bring is called once, before the lines are first read,
    // replaced or shown, and hands them over with setLines.
    void awaitLines(std::function<void()> bring) { bring_ = std::move(bring); }
    // Makes sure the lines awaited are here; nothing when they are.
    void receiveLines() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QByteArrayList linesProperty() const;
    void setLinesProperty(const QByteArrayList& lines);
    void showLines();

    std::vector<std::string>& lines_;
    mutable std::function<void()> bring_;
    bool textStale_ = true;
};
