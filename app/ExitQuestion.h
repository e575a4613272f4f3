// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question ESCI asks in a classroom before it ends a game in progress:
// a big "Sì" with a green tick and a big "No" with a red cross over the
// whole board, the question spoken as it shows. "No" has the focus, and
// Escape answers it, so a stray key never closes the game. Its texts follow
// the game's texts' language.

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ExitQuestion : public QWidget {
    Q_OBJECT

public:
    using Speak = std::function<void(const QString& question)>;

    // Covers the window, hidden until asked; the board takes no input while
    // the question shows. speak says the question aloud. REQUIRES: board is
    // inside window.
    ExitQuestion(QWidget& window, QWidget& board, Speak speak);

    void ask();

    QPushButton* yesButton() const { return yes_; }
    QPushButton* noButton() const { return no_; }

signals:
    // The child's answer; the question is hidden by then.
    void answered(bool leave);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void answer(bool leave);
    void fitToWindow();

    QWidget& window_;
    QWidget& board_;
    Speak speak_;
    QLabel* question_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QPointer<QWidget> focusBefore_;
};
