// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: holds the title, owns the main window for the
// translator's paths, and is the program's default exception handler.

#include "lang/ComponentOwner.h"

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <exception>
#include <functional>
#include <string>

class QuendoApplication : public QApplication, public ComponentOwner {
    Q_OBJECT
    Q_PROPERTY(QByteArray Title READ title WRITE setTitle)

public:
    // Shows a failure to the user; the default opens a critical message box.
    using ErrorPresenter = std::function<void(const QString& title, const QString& text)>;

    QuendoApplication(int& argc, char** argv);

    static QuendoApplication* instance();

    QByteArray title() const { return title_; }
    void setTitle(const QByteArray& title);

    void setMainWindow(QObject* window);
    QList<QObject*> ownedComponents() const override;

    // Reports an exception as the platform did: a box titled with the
    // application title, the message with the full-stop rule, one OK button.
    void showException(const std::exception& error);
    void setErrorPresenter(ErrorPresenter presenter);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QByteArray title_;
    QPointer<QObject> mainWindow_;
    ErrorPresenter presenter_;
};

// Runs an event handler of the program. An exception that leaves it ends the
// handler at the failing step and goes to the default handler; it never
// unwinds through Qt's frames.
template <typename Handler> void runEventHandler(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        QuendoApplication::instance()->showException(error);
    }
}
