// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// Room for a name, a size, a type and a date side by side.
constexpr int kWidthInLetters = 110;
constexpr int kHeightInLines = 30;

} // namespace

QString photosStartFolder()
{
    // Given a missing folder, the dialog opens one level up with its name
    // typed in as the file to open.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

void prepareFileDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QFontMetrics metrics(dialog.font());
    dialog.resize(metrics.averageCharWidth() * kWidthInLetters, metrics.lineSpacing() * kHeightInLines);
    // Size, type and date as wide as they read; the name takes the rest.
    if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

QStringList choosePhotos(QWidget* parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Scegli le foto"), photosStartFolder());
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters({QCoreApplication::translate(
                               "FileDialogs", "Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)"),
                           QCoreApplication::translate("FileDialogs", "Tutti i file (*)")});
    prepareFileDialog(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString choosePhotoFolder(QWidget* parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Scegli la cartella delle foto"),
                       photosStartFolder());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    prepareFileDialog(dialog);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                   : QString();
}
