// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's file dialogs are Qt's own: they speak the editor's language
// through Qt's translations (words/WordsTranslation.h), where a desktop's
// dialog would speak the desktop's, and their columns are wide enough to
// read a size and a type whole.

#include <QStringList>

class QFileDialog;
class QWidget;

// The system's pictures folder, or home where there is none.
QString photosStartFolder();
// Sets up a dialog made by the caller, before it is shown.
void prepareFileDialog(QFileDialog& dialog);

// Photos to turn into words; empty when the teacher cancels.
QStringList choosePhotos(QWidget* parent);
// A folder of photos; empty when the teacher cancels.
QString choosePhotoFolder(QWidget* parent);
