// SPDX-License-Identifier: GPL-3.0-or-later
// The children tab of the word editor, driven by a teacher's clicks and
// typing, over a real SQLite record in a scratch folder.
#include "TestFiles.h"
#include "TinyJpeg.h"

#include "records/EventSpool.h"
#include "records/GameRecording.h"
#include "records/SqliteStore.h"
#include "words/ChildrenTab.h"
#include "words/WordGrid.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class ChildrenTabTest : public ::testing::Test {
protected:
    ChildrenTabTest()
    {
        program.makeFolder("immagini");
        int width = 8;
        for (const char* name : {"gat-to.jpg", "ca-sa.jpg", "a-pe.jpg"})
            program.write(std::string("immagini/") + name, tinyJpeg(width++, 6, 200, 40, 40));
    }

    void open(StoreChoice choice)
    {
        tab = std::make_unique<ChildrenTab>(program.path(), std::move(choice));
        tab->setAsker([this](QWidget*, const QString& question) {
            questions.push_back(question);
            return true;
        });
        tab->resize(900, 600);
        tab->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tab.get()));
    }

    StoreChoice localRecord() const
    {
        StoreChoice choice;
        choice.sqlitePath = recordPath();
        return choice;
    }
    std::string recordPath() const { return records.path() + "quendo/progress.sqlite"; }

    void clickItem(QListWidget* list, QListWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    void typeName(const QString& name)
    {
        tab->nameField()->clear();
        QTest::keyClicks(tab->nameField(), name);
    }
    QListWidgetItem* childItem(const QString& name) const
    {
        const auto found = tab->childList()->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }

    TempFolder program;
    TempFolder records;
    std::unique_ptr<ChildrenTab> tab;
    std::vector<QString> questions;
};

} // namespace

// A teacher adds two children, each with the picture she clicks (or a free
// one when she clicks none), renames one and gives it another picture,
// and removes the other with its records, after a question. Opening the
// tab on a fresh install makes no file; the first child makes it.
TEST_F(ChildrenTabTest, AddRenameAndRemoveChildrenWithTheirPictures)
{
    open(localRecord());
    EXPECT_FALSE(std::filesystem::exists(recordPath()));
    EXPECT_EQ(tab->pictureGrid()->count(), 3);
    EXPECT_FALSE(tab->addButton()->isEnabled());

    typeName("  Giulia ");
    clickItem(tab->pictureGrid(), tab->pictureGrid()->itemNamed("gat-to.jpg"));
    QTest::mouseClick(tab->addButton(), Qt::LeftButton);
    typeName("Marco");
    QTest::mouseClick(tab->addButton(), Qt::LeftButton);

    SqliteStore store(recordPath());
    std::vector<Child> children = store.children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].name, "Giulia");
    EXPECT_EQ(children[0].picture, "gat-to");
    EXPECT_EQ(children[1].name, "Marco");
    EXPECT_EQ(children[1].picture, "a-pe") << "the first free picture";
    EXPECT_EQ(tab->childList()->count(), 2);

    const std::string marco = children[1].id;
    clickItem(tab->childList(), childItem("Marco"));
    EXPECT_EQ(tab->nameField()->text(), "Marco");
    typeName("Marcello");
    clickItem(tab->pictureGrid(), tab->pictureGrid()->itemNamed("ca-sa.jpg"));
    QTest::mouseClick(tab->saveButton(), Qt::LeftButton);
    children = store.children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1].id, marco);
    EXPECT_EQ(children[1].name, "Marcello");
    EXPECT_EQ(children[1].picture, "ca-sa");

    clickItem(tab->childList(), childItem("Giulia"));
    QTest::mouseClick(tab->removeButton(), Qt::LeftButton);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].contains("Giulia"));
    children = store.children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].name, "Marcello");
}

// The pictures to choose from come with their thumbnails, read after the
// tab opens, and a child's own picture shows beside her name.
TEST_F(ChildrenTabTest, PicturesAndChildrenShowThePicturesThemselves)
{
    const auto showsThePhoto = [](QListWidgetItem* item) {
        if (!item || item->icon().isNull())
            return false;
        const QImage shown = item->icon().pixmap(64).toImage();
        const QColor centre = shown.pixelColor(shown.rect().center());
        // The photos are red; a warning sign or an empty place is not.
        return centre.red() > 150 && centre.green() < 100 && centre.blue() < 100;
    };
    open(localRecord());
    typeName("Giulia");
    clickItem(tab->pictureGrid(), tab->pictureGrid()->itemNamed("gat-to.jpg"));
    QTest::mouseClick(tab->addButton(), Qt::LeftButton);

    for (const char* name : {"gat-to.jpg", "ca-sa.jpg", "a-pe.jpg"})
        EXPECT_TRUE(QTest::qWaitFor([&] { return showsThePhoto(tab->pictureGrid()->itemNamed(name)); }, 5000)) << name;
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsThePhoto(childItem("Giulia")); }, 5000));
}

// A name another child has (whatever its case), or one that cannot be a
// name, is refused with the reason, and the record stays as it was.
TEST_F(ChildrenTabTest, ANameTakenOrEmptyIsRefusedWithTheReason)
{
    open(localRecord());
    typeName("Giulia");
    QTest::mouseClick(tab->addButton(), Qt::LeftButton);

    typeName("GIULIA");
    QTest::mouseClick(tab->addButton(), Qt::LeftButton);
    EXPECT_TRUE(tab->message().contains("Giulia")) << tab->message().toStdString();
    tab->nameField()->setText(QString("Giu\x01lia"));
    QTest::mouseClick(tab->addButton(), Qt::LeftButton);
    EXPECT_TRUE(tab->message().startsWith("Il nome non va bene")) << tab->message().toStdString();
    EXPECT_EQ(SqliteStore(recordPath()).children().size(), 1u);
}

// A school's server that does not answer: the tab says the children cannot
// be read, and how many events wait in this machine's spool for it.
TEST_F(ChildrenTabTest, TellsHowManyEventsWaitForAnAbsentServer)
{
    StoreChoice choice;
    choice.kind = StoreChoice::Kind::Postgres;
    choice.server = {
        {"host", records.path() + "no-server"}, {"dbname", "quendo"}, {"user", "lab"}, {"connect_timeout", "2"}};
    choice.settingsFile = "records.conf";
    choice.spoolPath = records.path() + "spool.sqlite";
    GameRecording game("3f2504e0-4f89-41d3-9a0c-0305e82c3301", "aula-1");
    EventSpool(choice.spoolPath)
        .put({game.deal({{"gat-to", "gat", "to"}}, "it"), game.drop(1, "gat-to", "gat", true), game.won()});

    open(choice);
    EXPECT_TRUE(tab->waitingLine().startsWith("3 ")) << tab->waitingLine().toStdString();
    EXPECT_TRUE(tab->message().startsWith("I bambini non si leggono")) << tab->message().toStdString();
}
