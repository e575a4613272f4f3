// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editable language list. Its entries and text are bytes; changed() fires
// on every pick from the list and on every edit the user makes to the text,
// never on changes made by the program.

#include "core/ControlProperties.h"

#include <QByteArrayList>
#include <QComboBox>
#include <string>
#include <vector>

class LanguageComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QByteArrayList Items READ itemsProperty WRITE setItemsProperty)
    Q_PROPERTY(QByteArray Text READ textProperty WRITE setTextProperty)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ x WRITE setLeft)
    Q_PROPERTY(int Top READ y WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    QUENDO_CONTROL_ACCESSORS

public:
    // The rows' height at the design font size; rows grow and shrink with
    // the font the board's layout gives the list.
    static constexpr int kItemHeight = 31;
    static constexpr int kItemHeightFontPoints = 20;

    explicit LanguageComboBox(QWidget* parent = nullptr);

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);

    // The text in the field: the entry's own bytes when an entry was picked,
    // else what was typed, as UTF-8.
    std::string text() const;
    void setText(const std::string& text);

    // The height of a row of the list at the current font size.
    int itemHeight() const;

    void hidePopup() override;

signals:
    void changed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void sizeItems();
    QByteArrayList itemsProperty() const;
    void setItemsProperty(const QByteArrayList& items);
    QByteArray textProperty() const { return QByteArray::fromStdString(text()); }
    void setTextProperty(const QByteArray& text) { setText(text.toStdString()); }

    std::vector<std::string> items_;
    std::string programText_;
};
