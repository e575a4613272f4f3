// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "TinyJpeg.h"

#include "core/ErrorMessage.h"
#include "app/MemoBox.h"
#include "app/Panel.h"
#include "app/QuendoApplication.h"
#include "game/Game.h"
#include "app/JPEGImage.h"
#include "app/ShowWordPicture.h"

#include "game/PersonalFolder.h"

#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <QTest>
#include <algorithm>
#include <dirent.h>
#include <unistd.h>
#include <stdexcept>

void BoardFixture::SetUp()
{
    // Each test gets an immagini folder in its program folder, and error boxes are collected into
    // messages_ instead of being shown.
    program_.makeFolder("immagini");
    QuendoApplication::instance()->setErrorPresenter(
        [this](const QString&, const QString& text) { messages_.push_back(text.toStdString()); });
}

void BoardFixture::TearDown()
{
    // Qt keeps where it last saw the mouse for the next test's window, where
    // a first move to the same place would reach no control.
    if (window_)
        QTest::mouseMove(window_.get(), QPoint(-1, -1));
    window_.reset();
    std::filesystem::remove_all(personalPictureFolder());
    QuendoApplication::instance()->setErrorPresenter(nullptr);
    // Names that are not UTF-8 escape the scratch folder's own clean-up.
    const std::string folder = program_.path() + "immagini/";
    // Only entries the directory reports as regular files are unlinked. The folder itself is left
    // to the scratch folder's own clean-up.
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (entry->d_type == DT_REG)
                unlink((folder + entry->d_name).c_str());
        closedir(dir);
    }
}

void BoardFixture::addPictures(const std::vector<std::string>& names)
{
    // nextWidth is static, so widths keep rising across all the tests of a run and no two added
    // pictures share a size.
    static int nextWidth = 8;
    for (const auto& name : names)
        program_.write("immagini/" + name, tinyJpeg(nextWidth++, 6, 200, 40, 40));
}

void BoardFixture::addPersonalPicture(const std::string& name, int width)
{
    const std::string folder = personalPictureFolder();
    // create_directories also succeeds when the folder is already there, so personal pictures can
    // be added one after another.
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + name, std::ios::binary) << tinyJpeg(width, 6, 200, 40, 40);
}

void BoardFixture::addBrokenPicture(const std::string& name)
{
    program_.write("immagini/" + name, "\xFF\xD8 not really a picture");
}

void BoardFixture::openWindow(std::optional<WordLanguage> startLanguage)
{
    window_ = std::make_unique<TPrincipale>(program_.path(), startLanguage);
    // The script is installed after the window is built, so only draws made later, such as a
    // deal's, follow it.
    auto random = std::make_unique<ScriptedRandom>(std::vector<int>{});
    random_ = random.get();
    window_->game().setRandomSource(std::move(random));
    window_->resize(738, 465);
    window_->show();
    // A failed ASSERT_TRUE returns only from this helper. The calling test goes on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

Panel* BoardFixture::panel(int number) const
{
    return window_->designPanel(number);
}

std::string BoardFixture::caption(int number) const
{
    return panel(number)->caption();
}

std::string BoardFixture::pictureShown() const
{
    const std::string path = window_->picture()->fileName();
    // With no '/' in the path, rfind gives npos and npos + 1 wraps to 0, so the whole path is
    // returned.
    return path.substr(path.rfind('/') + 1);
}

Panel* BoardFixture::tileShowing(const std::string& text) const
{
    // Tiles 1 to 10 are searched in order and the first with the text wins. nullptr is returned
    // when none matches.
    for (int number = 1; number <= 10; ++number)
        if (tile(number)->caption() == text)
            return tile(number);
    return nullptr;
}

void BoardFixture::deal(const std::vector<std::string>& rowWords, int shuffle)
{
    prepareDeal(rowWords, shuffle);
    click(panel(kPlayPanel));
}

// The draws are each row word's catalogue index, then the shuffle. With a catalogue of "a", "b",
// "c", the rows {"c", "a"} and shuffle 2 give 2, 0, 2.
void BoardFixture::prepareDeal(const std::vector<std::string>& rowWords, int shuffle)
{
    const auto& catalogue = window_->catalogueMemo()->lines();
    std::vector<int> indices;
    for (const auto& word : rowWords) {
        const auto at = std::find(catalogue.begin(), catalogue.end(), word);
        if (at == catalogue.end())
            throw std::logic_error("not in the catalogue: " + word);
        indices.push_back(static_cast<int>(at - catalogue.begin()));
    }
    indices.push_back(shuffle);
    random_->prepare(std::move(indices));
}

void BoardFixture::dealIndices(std::vector<int> indices, int shuffle)
{
    // The indices skip the catalogue lookup and are used as given, with the shuffle last.
    indices.push_back(shuffle);
    random_->prepare(std::move(indices));
    click(panel(kPlayPanel));
}

void BoardFixture::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void BoardFixture::press(QWidget* widget)
{
    QTest::mousePress(widget, Qt::LeftButton);
}

void BoardFixture::moveWithButton(QWidget* widget, QPoint at)
{
    // A null point, QPoint(0, 0), stands for the widget's centre, so the exact top-left corner
    // cannot be asked for. release and hover read it the same way.
    QTest::mouseMove(widget, at.isNull() ? widget->rect().center() : at);
}

void BoardFixture::release(QWidget* widget, QPoint at)
{
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

void BoardFixture::drag(QWidget* from, QWidget* to, QPoint at)
{
    // The press lands at the centre of from, and the move and release both go to the same point on
    // to.
    press(from);
    moveWithButton(to, at);
    release(to, at);
}

void BoardFixture::hover(QWidget* widget, QPoint at)
{
    QTest::mouseMove(widget, at.isNull() ? widget->rect().center() : at);
}

Qt::CursorShape BoardFixture::cursorShape() const
{
    // With no override cursor set, Arrow is reported without looking at any widget's own cursor.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

std::string BoardFixture::pictureFailureText(const std::string& name) const
{
    // A scratch image is used, so trying the picture leaves the window's own picture untouched.
    TJPEGImage scratch;
    try {
        showWordPicture(scratch, QSize(321, 318), window_->picturePathOf(name));
    } catch (const std::exception& error) {
        // A failure comes back as the text an error box would show. "(no failure)" marks a picture
        // that loaded.
        return errorBoxText(error.what());
    }
    return "(no failure)";
}
