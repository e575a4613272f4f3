// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordGrid.h"

#include "core/Platform.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kThumbnailSide = 96;
constexpr int kNameRole = Qt::UserRole;

// Room for a caption of two short lines and a reason of two, in the
// widget's own font, so the grid stays even at any scale.
constexpr int kCaptionLetters = 16;
constexpr int kCaptionLines = 4;

QIcon readThumbnail(const std::string& path, const QIcon& unreadable)
{
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return unreadable;
    return QIcon(QPixmap::fromImage(
        picture.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

QIcon WordGrid::thumbnailOf(const std::string& path)
{
    const std::string stamp = fileStamp(path);
    const auto known = thumbnails_.find(path);
    if (known != thumbnails_.end() && known->second.stamp == stamp && stamp != kMissingFileStamp)
        return known->second.icon;
    const QIcon icon = readThumbnail(path, style()->standardIcon(QStyle::SP_MessageBoxWarning));
    thumbnails_[path] = {stamp, icon};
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
        return tr("Il gioco non riesce a mostrarla");
    case WordProblem::EmptyPicture:
        return tr("Immagine vuota: il gioco non mostra nulla");
    case WordProblem::ReplacedByYours:
        return tr("Sostituita da una tua immagine");
    }
    return {};
}

void WordGrid::showWords(const std::vector<ListedWord>& words)
{
    clear();
    for (const ListedWord& word : words) {
        const QString caption = QString::fromStdString(word.caption);
        // The grid shows the short reason; the tooltip and screen readers get the whole of it.
        const QString reason = reasonText(word);
        const QString fullReason = word.detail.empty() ? reason : reason + ": " + QString::fromStdString(word.detail);
        auto* item =
            new QListWidgetItem(thumbnailOf(word.path), reason.isEmpty() ? caption : caption + "\n⚠ " + reason);
        // Bytes, so a name that is not UTF-8 still finds its file.
        item->setData(kNameRole, QByteArray::fromStdString(word.name));
        item->setToolTip(reason.isEmpty() ? QString::fromStdString(word.name)
                                          : QString::fromStdString(word.name) + "\n" + fullReason);
        item->setData(Qt::AccessibleTextRole, reason.isEmpty() ? caption : caption + ". " + fullReason);
        addItem(item);
    }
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
