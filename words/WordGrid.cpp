// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordGrid.h"

#include <QImageReader>
#include <QPixmap>

namespace {

constexpr int kThumbnailSide = 96;
constexpr int kNameRole = Qt::UserRole;

QIcon thumbnailOf(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    return QIcon(QPixmap::fromImage(
        picture.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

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
}

QString WordGrid::reasonText(const ListedWord& word)
{
    const QString detail = QString::fromStdString(word.detail);
    switch (word.problem) {
    case WordProblem::None:
        return {};
    case WordProblem::NeverDealt:
        return tr("Il gioco non la propone mai: %1").arg(detail);
    case WordProblem::NotShown:
        return tr("Il gioco non riesce a mostrarne l'immagine: %1").arg(detail);
    case WordProblem::EmptyPicture:
        return tr("L'immagine è vuota: il gioco non mostra nulla");
    case WordProblem::ReplacedByYours:
        return tr("Sostituita da una tua immagine con lo stesso nome");
    }
    return {};
}

void WordGrid::showWords(const std::vector<ListedWord>& words)
{
    clear();
    for (const ListedWord& word : words) {
        const QString caption = QString::fromStdString(word.caption);
        const QString reason = reasonText(word);
        auto* item = new QListWidgetItem(thumbnailOf(word.path), reason.isEmpty() ? caption : caption + "\n⚠ " + reason);
        // Bytes, so a name that is not UTF-8 still finds its file.
        item->setData(kNameRole, QByteArray::fromStdString(word.name));
        item->setToolTip(reason.isEmpty() ? QString::fromStdString(word.name)
                                          : QString::fromStdString(word.name) + "\n" + reason);
        item->setData(Qt::AccessibleTextRole, reason.isEmpty() ? caption : caption + ". " + reason);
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
