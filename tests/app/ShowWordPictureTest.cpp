// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a word's picture on the board: the path it reads, the fit rule
// against the frame's outer size, and what the control then draws.

#include "JpegMaker.h"
#include "TestFiles.h"
#include "core/Exceptions.h"
#include "core/PictureNames.h"
#include "picture/FitRule.h"
#include "app/JPEGImage.h"
#include "app/ShowWordPicture.h"

#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The board's frame at design size, white, with the control inside its bevel.
constexpr QSize frameSize(321, 318);
// One pixel of bevel on each side leaves 321 - 2 = 319 by 318 - 2 = 316 for the control; the fit
// rule is still given frameSize, not this area.
constexpr QRect controlArea(1, 1, 319, 316);
const QColor frameColour = Qt::white;

// The thresholds are loose so that JPEG colour drift around the solid(250, 20, 20) sample still
// counts as red.
bool isRed(QColor colour)
{
    return colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
}

bool isWhite(QColor colour)
{
    return colour.red() > 230 && colour.green() > 230 && colour.blue() > 230;
}

class BoardPicture : public testing::Test {
protected:
    // The frame fills itself with white, so any part of the control that the picture leaves
    // uncovered reads as white in drawnAt.
    BoardPicture()
    {
        frame.resize(frameSize);
        frame.setAutoFillBackground(true);
        QPalette palette = frame.palette();
        palette.setColor(QPalette::Window, frameColour);
        frame.setPalette(palette);
        image = new TJPEGImage(&frame);
        image->setGeometry(controlArea);
    }

    // Pictures go under "immagini/" in the program folder, where picturePath looks for them by
    // name.
    void putPicture(const std::string& name, const JpegRecipe& recipe) const
    {
        programFolder.write("immagini/" + name, textOf(makeJpeg(recipe)));
    }

    // Passes the frame's outer size, so a picture is judged against 321x318 even though the
    // control is only 319x316.
    void show(const std::string& name) { showWordPicture(*image, frameSize, picturePath(programFolder.path(), name)); }

    // What the control shows at (x, y) of its own area.
    QColor drawnAt(int x, int y) const { return image->grab().toImage().pixelColor(x, y); }

    static JpegRecipe redPicture(int width, int height)
    {
        JpegRecipe recipe;
        recipe.width = width;
        recipe.height = height;
        recipe.quality = 100;
        recipe.sample = solid(250, 20, 20);
        return recipe;
    }

    TempFolder programFolder;
    QWidget frame;
    TJPEGImage* image;
};

} // namespace

// Stretch is chosen only when either side exceeds the frame, so 321x318 fits and 322x318 or
// 321x319 stretch; 0x0 fits, and center is the opposite of stretch in every case.
TEST(FitRule, ComparesWithTheFramesOuterSize)
{
    struct Case {
        QSize picture;
        bool stretch;
    };
    const Case cases[] = {
        {{0, 0}, false},    {{100, 50}, false}, {{321, 318}, false}, {{322, 318}, true},
        {{321, 319}, true}, {{100, 319}, true}, {{322, 10}, true},   {{2000, 2000}, true},
    };
    for (const Case& c : cases) {
        const PictureFit fit = fitPicture(c.picture, frameSize);
        EXPECT_EQ(fit.stretch, c.stretch) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(fit.center, !c.stretch) << c.picture.width() << "x" << c.picture.height();
    }
}

// (319 - 100) div 2 = 109 and (316 - 50) div 2 = 133.
TEST_F(BoardPicture, SmallPictureIsDrawnCentredAtNaturalSize)
{
    putPicture("ca-ne.jpg", redPicture(100, 50));
    show("ca-ne.jpg");

    EXPECT_FALSE(image->stretch());
    EXPECT_TRUE(image->center());
    // Red runs from 109 to 109 + 100 - 1 = 208 across and from 133 to 133 + 50 - 1 = 182 down; the
    // pixel just past each end is white.
    EXPECT_TRUE(isWhite(drawnAt(108, 150)));
    EXPECT_TRUE(isRed(drawnAt(109, 150)));
    EXPECT_TRUE(isRed(drawnAt(208, 150)));
    EXPECT_TRUE(isWhite(drawnAt(209, 150)));
    EXPECT_TRUE(isWhite(drawnAt(150, 132)));
    EXPECT_TRUE(isRed(drawnAt(150, 133)));
    EXPECT_TRUE(isRed(drawnAt(150, 182)));
    EXPECT_TRUE(isWhite(drawnAt(150, 183)));
}

// The picture counts as fitting the frame, but the control is 2 pixels
// smaller: drawn at (-1, -1), its outermost rows and columns are cut off.
TEST_F(BoardPicture, PictureAsLargeAsTheFrameFitsAndLosesItsEdges)
{
    JpegRecipe recipe = redPicture(321, 318);
    recipe.components = 1;
    // This gives a grey picture with a one-pixel black border around a white inside.
    recipe.sample = [](int x, int y, int) { return x == 0 || y == 0 || x == 320 || y == 317 ? 0 : 255; };
    putPicture("lu-na.jpg", recipe);
    show("lu-na.jpg");

    EXPECT_FALSE(image->stretch());
    EXPECT_TRUE(image->center());
    // This checks that the decoded picture really has its dark corner, so a white (0, 0) on screen
    // shows the border was cut off and not lost in decoding.
    ASSERT_LT(image->picture().pixelColor(0, 0).red(), 60);
    // At offset (-1, -1), control (0, 0) shows picture pixel (1, 1), and control (318, 315) shows
    // picture (319, 316), both just inside the black border.
    EXPECT_TRUE(isWhite(drawnAt(0, 0)));
    EXPECT_TRUE(isWhite(drawnAt(318, 315)));
}

// Stretched, a picture covers the whole control whatever its proportions.
TEST_F(BoardPicture, PictureOnePixelTooLargeIsStretched)
{
    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"one wider", {322, 100}}, {"one higher", {100, 319}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file name is rewritten for each case, so show must read the new contents each
        // time.
        putPicture("ma-re.jpg", redPicture(c.size.width(), c.size.height()));
        show("ma-re.jpg");
        EXPECT_TRUE(image->stretch());
        EXPECT_FALSE(image->center());
        // With 322x100 or 100x319, one side is far smaller than the control, so red in all four
        // corners proves the picture is scaled to cover everything.
        for (QPoint corner : {QPoint(0, 0), QPoint(318, 0), QPoint(0, 315), QPoint(318, 315)})
            EXPECT_TRUE(isRed(drawnAt(corner.x(), corner.y()))) << corner.x() << "," << corner.y();
    }
}

TEST_F(BoardPicture, EmptyFileFitsAndShowsNothing)
{
    programFolder.write("immagini/vuo-to.jpg", "");
    show("vuo-to.jpg");
    // An empty file loads as a 0x0 picture without throwing, and the fit rule counts 0x0 as
    // fitting.
    EXPECT_EQ(image->pictureSize(), QSize(0, 0));
    EXPECT_FALSE(image->stretch());
    EXPECT_TRUE(image->center());
    EXPECT_TRUE(isWhite(drawnAt(150, 150)));
}

// The path keeps the doubled separator before immagini; the flags and the
// picture stay as the last successful call left them.
TEST_F(BoardPicture, FileThatCannotBeOpenedChangesNothing)
{
    // 400 is wider than 321, so this sets stretch; the failed calls below must leave it set.
    putPicture("ca-sa.jpg", redPicture(400, 20));
    show("ca-sa.jpg");
    ASSERT_TRUE(image->stretch());
    programFolder.makeFolder("immagini/cartella-.jpg");

    // The three cases are a missing file, an empty name that leaves the path ending at the folder,
    // and a folder named like a picture.
    for (const std::string name : {"nes-suna.jpg", "", "cartella-.jpg"}) {
        SCOPED_TRACE(name);
        const std::string path = programFolder.path() + "/immagini/" + name;
        // This holds only if programFolder.path() ends with a separator, which puts the doubled
        // one into the expected message and fileName.
        ASSERT_NE(path.find("//immagini/"), std::string::npos);
        try {
            show(name);
            ADD_FAILURE() << "no exception";
        } catch (const EFOpenError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + path);
        }
        // fileName takes the failed path even though the picture and flags keep their old state.
        EXPECT_EQ(image->fileName(), path);
        EXPECT_EQ(image->pictureSize(), QSize(400, 20));
        EXPECT_TRUE(image->stretch());
        EXPECT_FALSE(image->center());
    }
}

TEST_F(BoardPicture, BadPictureSkipsTheFitRule)
{
    putPicture("ca-sa.jpg", redPicture(40, 20));
    show("ca-sa.jpg");
    programFolder.write("immagini/rot-to.jpg", "not a picture");
    EXPECT_THROW(show("rot-to.jpg"), EJPEGException);
    // A 40x20 picture would give stretch false, so forcing true here would show it if the fit rule
    // ran again after the decode error.
    image->setStretch(true);
    EXPECT_THROW(show("rot-to.jpg"), EJPEGException);
    EXPECT_TRUE(image->stretch());
    EXPECT_EQ(image->pictureSize(), QSize(40, 20));
}

TEST_F(BoardPicture, ChangingEitherFlagRepaints)
{
    putPicture("ca-ne.jpg", redPicture(100, 50));
    show("ca-ne.jpg");
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // A bool adds 0 or 1, counting only paint events.
            paints += event->type() == QEvent::Paint;
            // Returning false lets the control still handle every event itself.
            return false;
        }
    } counter;
    image->installEventFilter(&counter);
    // This lets the first paints after showing go by before the count is reset.
    QTest::qWait(50);

    counter.paints = 0;
    image->setStretch(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000));
    counter.paints = 0;
    image->setCenter(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000));
}
