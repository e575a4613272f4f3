// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordGrid.h"

#include "curate/ReasonTexts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPixmap>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kNameRole = Qt::UserRole;

// Room for a caption of two short lines and a reason of two, in the
// widget's own font, so the grid stays even at any scale.
constexpr int kCaptionLetters = 16;
constexpr int kCaptionLines = 4;

} // namespace

QIcon WordGrid::iconOf(const ListedWord& word)
{
    if (!word.pictureRead)
        return pending_;
    if (word.thumbnail.isNull())
        return style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const auto known = icons_.find(word.thumbnail.cacheKey());
    if (known != icons_.end())
        return known->second;
    const QIcon icon(QPixmap::fromImage(word.thumbnail));
    icons_.emplace(word.thumbnail.cacheKey(), icon);
    return icon;
}

WordGrid::WordGrid(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    // Static after IconMode: the icons stay in their grid, and a drop falls
    // through to the window.
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize({kThumbnailSide, kThumbnailSide});
    setWordWrap(true);
    setSpacing(6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTextElideMode(Qt::ElideRight);
    updateGridSize();
    // Blank, so the caption stands where it will stand beside the thumbnail.
    QPixmap blank(kThumbnailSide, kThumbnailSide);
    blank.fill(Qt::transparent);
    pending_ = QIcon(blank);
}

void WordGrid::updateGridSize()
{
    const QFontMetrics metrics(font());
    setGridSize({std::max(kThumbnailSide, metrics.averageCharWidth() * kCaptionLetters) + spacing(),
                 kThumbnailSide + metrics.lineSpacing() * kCaptionLines + spacing()});
}

void WordGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGridSize();
    QListWidget::changeEvent(event);
}

QString WordGrid::reasonText(const ListedWord& word)
{
    switch (word.problem) {
    case WordProblem::None:
        return {};
    case WordProblem::NeverDealt:
        return tr("Il gioco non la propone mai");
    case WordProblem::NotShown:
        // Why, in words: the decoder's own message is only the detail.
        if (word.convertible && word.format != "jpeg")
            return tr("È un file %1, non JPEG: il gioco non la mostra. Premi Converti")
                .arg(QString::fromStdString(word.format).toUpper());
        if (word.convertible)
            return tr("Il gioco non riesce a leggere questa JPEG. Premi Converti");
        if (word.pictureRead && word.format.empty())
            return tr("Non si legge come immagine: il gioco non la mostra");
        return tr("Il gioco non riesce a mostrarla");
    case WordProblem::EmptyPicture:
        return tr("Immagine vuota: il gioco non mostra nulla");
    case WordProblem::ReplacedByYours:
        return tr("Sostituita da una tua immagine");
    }
    return {};
}

void WordGrid::fill(QListWidgetItem* item, const ListedWord& word)
{
    const QString caption = QString::fromStdString(word.caption);
    // The grid shows the short reason; the tooltip and screen readers get the whole of it.
    const QString reason = reasonText(word);
    const bool detailed = word.detail.code != FailureCode::Unspecified || word.detail.systemError != 0;
    const QString fullReason = !detailed || word.convertible ? reason : reason + ": " + ::reasonText(word.detail);
    item->setIcon(iconOf(word));
    item->setText(reason.isEmpty() ? caption : caption + "\n⚠ " + reason);
    // Bytes, so a name that is not UTF-8 still finds its file.
    item->setData(kNameRole, QByteArray::fromStdString(word.name));
    item->setToolTip(reason.isEmpty() ? QString::fromStdString(word.name)
                                      : QString::fromStdString(word.name) + "\n" + fullReason);
    item->setData(Qt::AccessibleTextRole, reason.isEmpty() ? caption : caption + ". " + fullReason);
}

void WordGrid::showWords(const std::vector<ListedWord>& words)
{
    clear();
    std::unordered_map<qint64, QIcon> shown;
    for (const ListedWord& word : words) {
        auto* item = new QListWidgetItem;
        fill(item, word);
        addItem(item);
        if (!word.thumbnail.isNull())
            shown.emplace(word.thumbnail.cacheKey(), item->icon());
    }
    // Only the icons of the words shown are kept.
    icons_ = std::move(shown);
}

void WordGrid::showWord(int row, const ListedWord& word)
{
    if (QListWidgetItem* shown = item(row))
        fill(shown, word);
}

std::string WordGrid::selectedName() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? std::string() : selected.front()->data(kNameRole).toByteArray().toStdString();
}

QListWidgetItem* WordGrid::itemNamed(const std::string& name) const
{
    const QByteArray wanted = QByteArray::fromStdString(name);
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(kNameRole).toByteArray() == wanted)
            return item(row);
    }
    return nullptr;
}

bool WordGrid::selectName(const std::string& name)
{
    QListWidgetItem* found = itemNamed(name);
    if (found == nullptr)
        return false;
    setCurrentItem(found);
    scrollToItem(found);
    return true;
}
