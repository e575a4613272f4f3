// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads from the board after a deal.

#include "BoardFixture.h"

#include "app/FlagFocus.h"
#include "app/Panel.h"
#include "app/JPEGImage.h"

#include <QAccessible>

namespace {

const std::vector<std::string> kRows = {"ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg",
                                        "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg", "ca-sa.jpg", "lu-na.jpg"};

struct Read {
    QString name;
    QAccessible::Role role;
};

Read readerSees(QObject* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return {"(none)", QAccessible::NoRole};
    return {face->text(QAccessible::Name), face->role()};
}

} // namespace

class ScreenReaderNames : public BoardFixture {};

// Every control of the game has a role and a name: its caption, or what it
// is for while it shows none; names follow the captions.
TEST_F(ScreenReaderNames, TilesSlotsAndTheRestAfterADeal)
{
    addPictures({"ca-sa.jpg", "lu-na.jpg"});
    openWindow();
    deal(kRows);

    const struct {
        QObject* control;
        const char* name;
        QAccessible::Role role;
    } cases[] = {
        {tile(1), "CA", QAccessible::Button},
        {tile(2), "LU", QAccessible::Button},
        {slot(1), "casella vuota della riga 1", QAccessible::StaticText},
        {restPanel(1), "SA", QAccessible::StaticText},
        {panel(kWordLine), "__SA", QAccessible::StaticText},
        {window_->exitPanel(), "ESCI", QAccessible::Button},
        {window_->flagFocus(), "lingua", QAccessible::Button},
        {window_->picture(), "immagine della parola: casa", QAccessible::Graphic},
    };
    for (const auto& c : cases) {
        const Read read = readerSees(c.control);
        EXPECT_EQ(read.name, QString::fromUtf8(c.name)) << c.control->objectName().toStdString();
        EXPECT_EQ(read.role, c.role) << c.control->objectName().toStdString();
    }

    drag(tile(1), slot(1));
    EXPECT_EQ(readerSees(slot(1)).name, "CA");
    EXPECT_EQ(readerSees(tile(1)).name, "tessera 1, sillaba da collocare") << "an empty tile says what it is";
    hover(restPanel(2));
    EXPECT_EQ(readerSees(window_->picture()).name, "immagine della parola: luna");
    EXPECT_EQ(readerSees(panel(kPlayPanel)).name, "GIOCA");
    EXPECT_EQ(readerSees(panel(kPlayPanel)).role, QAccessible::Button);
}
