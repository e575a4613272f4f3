// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small component tree for the translator's tests, shaped like the
// program's: an application that owns "Principale", which owns its controls
// in creation order whatever visual parent holds them.

#include "lang/ComponentOwner.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

// A component with a published property of every kind the translator knows,
// and one it does not (Checked).
class TestComponent : public QObject, public ComponentOwner {
    Q_OBJECT
    Q_PROPERTY(QByteArray Caption MEMBER caption)
    Q_PROPERTY(QString Hint MEMBER hint)
    Q_PROPERTY(int Tag MEMBER tag)
    Q_PROPERTY(QByteArrayList Lines MEMBER lines)
    Q_PROPERTY(QStringList Items MEMBER items)
    Q_PROPERTY(bool Checked MEMBER checked)

public:
    explicit TestComponent(const char* name, QObject* visualParent = nullptr);

    QList<QObject*> ownedComponents() const override { return owned_; }
    void own(QObject* component) { owned_.append(component); }

    QByteArray caption;
    QString hint;
    int tag = 0;
    QByteArrayList lines;
    QStringList items;
    bool checked = false;

private:
    QList<QObject*> owned_;
};

// A widget control that publishes Width itself, beside QWidget's read-only width.
class TestControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Width READ width WRITE setWidth)

public:
    explicit TestControl(const char* name);
    void setWidth(int width) { resize(width, height()); }
};

// Application -> Principale -> PannelloPrincipale, Esci, Panel32, Panel34,
// Panel35, Control. Esci is a Qt child of the board but owned by the window.
struct ComponentTree {
    ComponentTree();

    TestComponent application{"Application"};
    TestComponent principale{"Principale"};
    TestComponent board{"PannelloPrincipale"};
    TestComponent esci{"Esci", &board};
    TestComponent panel32{"Panel32"};
    TestComponent panel34{"Panel34"};
    TestComponent panel35{"Panel35"};
    TestControl control{"Control"};
};
