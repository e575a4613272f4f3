// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuendoApplication.h"

#include "core/ErrorMessage.h"
#include "core/Text.h"

#include <QMessageBox>

namespace {

void showCriticalBox(const QString& title, const QString& text)
{
    QMessageBox::critical(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

} // namespace

QuendoApplication::QuendoApplication(int& argc, char** argv) : QApplication(argc, argv), presenter_(showCriticalBox)
{
}

QuendoApplication* QuendoApplication::instance()
{
    return static_cast<QuendoApplication*>(QCoreApplication::instance());
}

void QuendoApplication::setTitle(const QByteArray& title)
{
    // Kept apart from Qt's display name, which Qt would append to every
    // window caption.
    title_ = title;
}

void QuendoApplication::setMainWindow(QObject* window)
{
    mainWindow_ = window;
}

QList<QObject*> QuendoApplication::ownedComponents() const
{
    if (mainWindow_)
        return {mainWindow_.data()};
    return {};
}

void QuendoApplication::showException(const std::exception& error)
{
    presenter_(displayText(title_.toStdString()), displayText(errorBoxText(error.what())));
}

void QuendoApplication::setErrorPresenter(ErrorPresenter presenter)
{
    presenter_ = presenter ? std::move(presenter) : ErrorPresenter(showCriticalBox);
}

bool QuendoApplication::notify(QObject* receiver, QEvent* event)
{
    // Last line of defence: the program's handlers run inside
    // runEventHandler, so nothing should arrive here.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showException(error);
        return false;
    }
}
