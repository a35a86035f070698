#include "ControlFixture.h"
#include "TImage.h"
#include "TLMDLabel.h"
#include "TLabel.h"
#include "TStatusBar.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace {
using SmallControlsTest = ControlFixture;

TEST_F(SmallControlsTest, LabelWidthFollowsItsTextAndShowsItVerbatim)
{
    TLabel label(form.get());
    label.SetBounds(8, 200, 300, 13);
    label.SetCaption("short");
    const int shortWidth = label.Width();
    EXPECT_LT(shortWidth, 300) << "the design width gives way to the text's";
    label.SetCaption("Data possibly related to selected structure  <b>C=O</b> :   stretch");
    EXPECT_GT(label.Width(), shortWidth);
    EXPECT_EQ(label.Left(), 8);
    EXPECT_EQ(qobject_cast<QLabel*>(label.Widget())->textFormat(), Qt::PlainText);
    EXPECT_EQ(label.Caption(),
              "Data possibly related to selected structure  <b>C=O</b> :   stretch");
}

TEST_F(SmallControlsTest, BevelLabelKeepsItsDesignSize)
{
    TLMDLabel label(form.get());
    label.SetBounds(128, 88, 272, 25);
    label.SetFont({"Comic Sans MS", 12, true, false, false, clRed});
    label.SetCaption("A quorvan Infrared Application");
    EXPECT_EQ(label.Width(), 272);
    EXPECT_EQ(label.Height(), 25);
    const QFont f = label.Widget()->font();
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(f.pixelSize(), 16);
    EXPECT_EQ(label.Widget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(SmallControlsTest, StatusBarHoldsOneText)
{
    TStatusBar bar(form.get());
    std::string seen;
    bar.OnMouseMove = [&](TObject*, TShiftState, int, int) { seen = bar.SimpleText(); };
    bar.SetSimpleText("New session is started. |  Log is cleared.");
    MoveMouse(bar.Widget(), QPoint(5, 5));
    EXPECT_EQ(seen, "New session is started. |  Log is cleared.");
    EXPECT_EQ(qobject_cast<QLabel*>(bar.Widget())->text(),
              "New session is started. |  Log is cleared.");
}

TEST_F(SmallControlsTest, ImageShowsItsPictureAndRaisesClick)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("icon.png");
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));
    TImage image(form.get());
    image.SetBounds(600, 0, 41, 33);
    EXPECT_TRUE(image.SetPicture(path.toStdString()));
    EXPECT_EQ(image.PictureWidth(), 32);
    EXPECT_FALSE(image.SetPicture((dir.path() + "/missing.png").toStdString()));
    image.SetPicture(path.toStdString());
    image.SetAutoSize(true);
    EXPECT_EQ(image.Width(), 32);
    int clicks = 0;
    image.OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    Click(image.Widget(), QPoint(10, 10));
    Click(image.Widget(), QPoint(10, 10), Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}
} // namespace
