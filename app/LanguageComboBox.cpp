// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageComboBox.h"

#include "app/DesignFont.h"
#include "core/Text.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

LanguageComboBox::LanguageComboBox(QWidget* parent) : QComboBox(parent)
{
    // Editable with NoInsert: a typed text stays in the field and is never added as a row, so the
    // rows and items_ stay one-to-one, which text() relies on.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // what the user types is the text, never a completion
    setMaxVisibleItems(8);

    // Navy ground and white text for the field; the drop-down view is a separate widget and gets
    // the same palette on its own.
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        colours.setColor(role, QColor(0, 0, 128));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        colours.setColor(role, Qt::white);
    setPalette(colours);
    view()->setPalette(colours);

    // activated fires only for user picks and textEdited only for user edits, so the setEditText
    // calls in setItems and setText emit nothing.
    connect(this, &QComboBox::activated, this, [this] { emit changed(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit changed(); });
}

void LanguageComboBox::setItems(std::vector<std::string> items)
{
    // Saved before clear() and the first addItem, which move the current index and with it the
    // edit text.
    const QString kept = currentText();
    items_ = std::move(items);
    clear();
    for (const std::string& item : items_)
        addItem(displayText(item));
    sizeItems();
    setEditText(kept); // filling the list never changes the text
}

int LanguageComboBox::itemHeight() const
{
    const int points = fontPoints(this);
    if (points <= 0)
        return kItemHeight;
    // Scales the design height by the font size: at 10 points, lround(31 * 10 / 20) = lround(15.5)
    // = 16 pixels. A font with no point size falls back to 31, and the max keeps a row at least
    // one pixel high.
    return std::max(1, static_cast<int>(std::lround(double(kItemHeight) * points / kItemHeightFontPoints)));
}

void LanguageComboBox::sizeItems()
{
    // The height is stored as data on each row, so it has to be set again after every refill and
    // every font change.
    for (int row = 0; row < count(); ++row)
        setItemData(row, QSize(0, itemHeight()), Qt::SizeHintRole);
}

void LanguageComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The closed list's view keeps its current row, which screen readers
    // go on reading as a focused item. Cleared once the pick made by this
    // close, which reads that row, is done.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Runs after the current event; if the list was opened again in the meantime, its row
            // is left alone.
            if (!view()->isVisible())
                view()->selectionModel()->clearCurrentIndex();
        },
        Qt::QueuedConnection);
}

void LanguageComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeItems();
}

std::string LanguageComboBox::text() const
{
    const QString shown = currentText();
    // Rows are matched by their display text, the first match winning. The program's own text
    // comes next, so bytes given to setText come back unchanged; only then is the field converted
    // from what the user typed.
    for (const std::string& item : items_) {
        if (displayText(item) == shown)
            return item;
    }
    if (displayText(programText_) == shown)
        return programText_;
    return bytesFromUser(shown);
}

void LanguageComboBox::setText(const std::string& text)
{
    // Kept so that text() can hand back these exact bytes while the field shows them.
    programText_ = text;
    setEditText(displayText(text));
}

QByteArrayList LanguageComboBox::itemsProperty() const
{
    return toByteArrayList(items_);
}

void LanguageComboBox::setItemsProperty(const QByteArrayList& items)
{
    // Goes through setItems, so a language file writing Items leaves the text as it was.
    setItems(toTexts(items));
}
