// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word written large with a bar where its first syllable ends. The
// teacher moves the bar by clicking between two letters, or with Left and
// Right (Home and End for the ends) when it has the focus.

#include "curate/WordSplit.h"

#include <QWidget>

class SplitEditor : public QWidget {
    Q_OBJECT
public:
    explicit SplitEditor(QWidget* parent = nullptr);

    const WordSplit& split() const { return split_; }
    // Shows a new word with its split; emits nothing.
    void setSplit(const WordSplit& split);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The teacher moved the split.
    void splitMoved(const WordSplit& split);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void moveTo(std::ptrdiff_t letter);
    void describe();
    QFont wordFont() const;
    QString letterText(std::size_t letter) const;
    // The x where letter begins in the painted word; letters() gives the end.
    int letterEdge(std::size_t letter) const;
    int wordLeft() const;

    WordSplit split_;
    QList<uint> letters_;
};
