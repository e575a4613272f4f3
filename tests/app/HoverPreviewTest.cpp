// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "app/CaseCheckBox.h"
#include "app/Panel.h"
#include "app/JPEGImage.h"
#include "picture/PicturePrefetch.h"

#include <QCoreApplication>

namespace {

const std::vector<std::string> kHoveredRows = {"ca-sa.jpg", "lu-Na.jpg", "ma-re.jpg", "pa-ne.jpg", "ca-sa.jpg",
                                               "lu-Na.jpg", "ma-re.jpg", "ca-sa.jpg", "lu-Na.jpg", "ma-re.jpg"};

} // namespace

class HoverPreview : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        addPictures({"ca-sa.jpg", "lu-Na.jpg", "ma-re.jpg", "pa-ne.jpg"});
    }
};

// The slot and the rest panel of a row show that row's word: its rest behind
// "__" in the box's case, and its picture.
TEST_F(HoverPreview, ShowsTheWordOfTheRowUnderThePointer)
{
    openWindow();
    deal(kHoveredRows);
    const struct {
        QWidget* over;
        const char* line;
        const char* picture;
    } cases[] = {
        {slot(2), "__NA", "lu-Na.jpg"}, {restPanel(3), "__RE", "ma-re.jpg"}, {restPanel(2), "__NA", "lu-Na.jpg"},
        {slot(9), "__NA", "lu-Na.jpg"}, {slot(4), "__NE", "pa-ne.jpg"},      {restPanel(10), "__RE", "ma-re.jpg"},
    };
    for (const auto& c : cases) {
        hover(c.over);
        EXPECT_EQ(caption(kWordLine), c.line) << c.over->objectName().toStdString();
        EXPECT_EQ(pictureShown(), c.picture) << c.over->objectName().toStdString();
    }

    window_->letterCaseBox()->setChecked(false);
    hover(slot(6));
    EXPECT_EQ(caption(kWordLine), "__na");
    EXPECT_TRUE(messages_.empty());
}

// Every move reads the picture again, also within one row.
TEST_F(HoverPreview, ReloadsThePictureOnEveryMove)
{
    openWindow();
    deal(kHoveredRows);
    hover(restPanel(3), QPoint(5, 5));
    program_.write("immagini/ma-re.jpg", "changed, and broken now");
    hover(restPanel(3), QPoint(6, 5));
    ASSERT_EQ(messages_.size(), 1u);
}

// A completed slot is disabled and shows nothing; its rest panel still does,
// also once the game is complete.
TEST_F(HoverPreview, CompletedRowsPreviewThroughTheirRestPanelOnly)
{
    addPictures({"ra-na.jpg"});
    openWindow();
    deal(std::vector<std::string>(10, "ra-na.jpg"));
    for (int row = 1; row <= 10; ++row)
        drag(tile(row), slot(row));
    ASSERT_EQ(caption(kScorePanel), "10");

    window_->designPanel(kWordLine)->setCaption("marker");
    hover(slot(5));
    EXPECT_EQ(caption(kWordLine), "marker");
    hover(restPanel(5));
    EXPECT_EQ(caption(kWordLine), "__NA");
    EXPECT_TRUE(messages_.empty());
}

// A picture that cannot be shown: the word line is set and the previous
// picture stays. The failure is reported when the pointer comes onto the
// row, not on the moves that follow within it, so that the error box does not
// open again under a child's click; it is reported again once the pointer
// has been on another row, after a new deal, or when the file changed.
TEST_F(HoverPreview, BrokenRowIsReportedWhenThePointerComesOntoIt)
{
    addBrokenPicture("ro-tto.jpg");
    openWindow();
    std::vector<std::string> rows = kHoveredRows;
    rows[6] = "ro-tto.jpg";
    deal(rows);
    hover(restPanel(3));
    const QSize before = window_->picture()->pictureSize();

    hover(restPanel(7), QPoint(5, 5));
    hover(slot(7), QPoint(6, 5));
    hover(restPanel(7), QPoint(7, 5));
    EXPECT_EQ(caption(kWordLine), "__TTO");
    EXPECT_EQ(window_->picture()->pictureSize(), before);
    ASSERT_EQ(messages_.size(), 1u) << "moves within the row report nothing more";
    EXPECT_EQ(messages_[0], pictureFailureText("ro-tto.jpg"));

    hover(restPanel(3));
    hover(restPanel(7), QPoint(5, 6));
    EXPECT_EQ(messages_.size(), 2u) << "back from another row";

    program_.write("immagini/ro-tto.jpg", "\xFF\xD8 broken in another way, and longer");
    hover(restPanel(7), QPoint(6, 6));
    EXPECT_EQ(messages_.size(), 3u) << "the file changed";

    deal(rows);
    hover(restPanel(7), QPoint(7, 6));
    EXPECT_EQ(messages_.size(), 4u) << "a new deal";
    for (const auto& message : messages_)
        EXPECT_EQ(message, pictureFailureText("ro-tto.jpg"));
}

// After a deal its pictures are decoded in advance; a failure found then is
// not reported until the pointer comes onto the row, with the message a
// decode at the hover gives.
TEST_F(HoverPreview, PictureFailingInAdvanceIsReportedOnlyAtTheHover)
{
    addBrokenPicture("ro-tto.jpg");
    openWindow();
    std::vector<std::string> rows = kHoveredRows;
    rows[6] = "ro-tto.jpg";
    deal(rows);
    ASSERT_TRUE(window_->picturePrefetch()->waitForDone(30000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages_.empty());

    hover(restPanel(7));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], pictureFailureText("ro-tto.jpg"));
    hover(restPanel(2));
    EXPECT_EQ(window_->picture()->fileName(), window_->picturePathOf(kHoveredRows[1]));
}

// The deal shows row 1's picture itself: the advance decoding keeps that
// picture for a later hover instead of decoding the file a second time.
TEST_F(HoverPreview, FirstRowPictureIsDecodedOnceAtTheDeal)
{
    openWindow();
    deal(kHoveredRows);
    const qint64 dealtPicture = window_->picture()->picture().cacheKey();
    ASSERT_TRUE(window_->picturePrefetch()->waitForDone(30000));
    hover(restPanel(2));
    hover(restPanel(1));
    EXPECT_EQ(pictureShown(), kHoveredRows[0]);
    EXPECT_EQ(window_->picture()->picture().cacheKey(), dealtPicture);
}
