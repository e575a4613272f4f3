// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's short help (F1): how a photo becomes a word, in a few lines
// and with one or two of the game's own words as examples, in the
// language the editor speaks.

#include <QDialog>
#include <QImage>
#include <QString>
#include <vector>

class QTextBrowser;

// A word shown as an example: its picture and its split caption ("gat·to").
struct HelpExample {
    QImage picture;
    QString caption;
    QString firstSyllable;
};

class HelpPage : public QDialog {
    Q_OBJECT
public:
    // At most the first two examples are shown; none is needed.
    explicit HelpPage(const std::vector<HelpExample>& examples, QWidget* parent = nullptr);

    QTextBrowser* text() const { return text_; }

private:
    QTextBrowser* text_;
};
