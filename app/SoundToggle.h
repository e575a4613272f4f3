// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loudspeaker button that turns sound on and off: drawn by the program
// to fill whatever size the board gives it, with sound waves when on and a
// cross when off. A click, or the space bar with the focus, toggles it and
// emits toggled(). On whenever it is made: the choice is never saved. Its
// name follows the game's texts' language.

#include <QAbstractButton>

class SoundToggle : public QAbstractButton {
    Q_OBJECT

public:
    explicit SoundToggle(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateAccessibleDescription();
};
