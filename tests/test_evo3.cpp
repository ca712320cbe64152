/*
 * Checks one scrolling page against fixed values: its controls and their places, its texts and
 * pictures, and how it answers the keyboard. Evo3Page adds key and widget helpers to the fixture
 * that supplies page and menu(), and the tables of cases run on classes derived from it. Places
 * are in twips and in design coordinates, so they hold however far the page is panned. The
 * keyboard tests start from the focus that opening the page leaves on Command1, and each key goes
 * to whatever the keys before it focused.
 */
#include "controls.h"
#include "program.h"
#include "support.h"
#include "test_scrolling_page.h"
#include "window.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// One generic lambda serves all three case types, since it needs no more than a name member.
// GoogleTest builds the test's name from the result, so a name must be unique in its table and
// hold only letters, digits and underscores.
constexpr auto rowName = [](const auto &info) { return std::string(info.param.name); };

class Evo3Page : public Evo3Fixture {
protected:
    QWidget *widgetOf(const char *name) const { return page->control(QString::fromUtf8(name)).widget(); }

    // The target is read once, before the press: a Tab or Enter may move the focus, and the
    // release must still go to the widget that got the press. sendEvent() delivers at once, so the
    // effect can be checked on return. A failed ASSERT leaves only this helper, not the test that
    // called it.
    static void press(int key)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    }
};

TEST_F(Evo3Page, IsTheYellowFormOneWindowWithElevenControlsInStoredOrder)
{
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(page->scaleWidth(), 11970);
    EXPECT_EQ(page->scaleHeight(), 9690);
    QStringList names;
    for (const Control *control : page->controls())
        names << control->name();
    EXPECT_EQ(names, QStringList({QStringLiteral("Picture5"), QStringLiteral("Picture4"), QStringLiteral("Picture3"),
                                  QStringLiteral("Picture2"), QStringLiteral("Picture1"), QStringLiteral("HScroll1"),
                                  QStringLiteral("VScroll1"), QStringLiteral("Command1"), QStringLiteral("Label3"),
                                  QStringLiteral("Label2"), QStringLiteral("Label1")}));

    // Below the back button and left of the bar no control lies: the window's own colour shows.
    const QImage image = page->grab().toImage();
    const double tpp = page->twipsPerPixel();
    // At 15 twips a pixel this is pixel (753, 633). The point lies under the button's bottom edge
    // at 9375 and to the right of the labels, which end at 11055.
    EXPECT_EQ(image.pixelColor(int(11300 / tpp), int(9500 / tpp)), QColor(255, 255, 0));
}

// The name is both the control to look up and the suffix of the test. Right and bottom are edges,
// not sizes: the test adds width to left, as in 960 + 3495 = 4455 for Label3.
struct ContentCase {
    const char *name;
    ControlKind kind;
    int tabIndex;
    double left;
    double top;
    double right;
    double bottom;
};

// GoogleTest finds PrintTo through the argument's type, so it has to stand in the namespace of
// that type. Without it a failure would show the row as raw bytes.
void PrintTo(const ContentCase &row, std::ostream *out) { *out << row.name; }

class Evo3Content : public Evo3Page, public testing::WithParamInterface<ContentCase> {};

TEST_P(Evo3Content, StandsAtItsDesignPlace)
{
    const ContentCase &row = GetParam();
    const Control &control = page->control(QString::fromUtf8(row.name));
    EXPECT_EQ(control.kind(), row.kind);
    EXPECT_EQ(control.tabIndex(), row.tabIndex);
    EXPECT_EQ(control.left(), row.left);
    EXPECT_EQ(control.top(), row.top);
    EXPECT_EQ(control.left() + control.width(), row.right);
    EXPECT_EQ(control.top() + control.height(), row.bottom);
    EXPECT_TRUE(control.visible());
}

// Label3 reaches down to 10095, past the window's height of 9690, so its end can be seen only
// after scrolling.
INSTANTIATE_TEST_SUITE_P(
    Controls, Evo3Content,
    testing::Values(ContentCase{"Picture5", ControlKind::PictureBox, 10, 960, 3720, 4095, 4215},
                    ContentCase{"Picture4", ControlKind::PictureBox, 8, 6120, 720, 10335, 1935},
                    ContentCase{"Picture3", ControlKind::PictureBox, 6, 6600, 4560, 10815, 5175},
                    ContentCase{"Picture2", ControlKind::PictureBox, 4, 0, 0, 4815, 3615},
                    ContentCase{"Command1", ControlKind::CommandButton, 0, 8520, 8640, 10695, 9375},
                    ContentCase{"Label3", ControlKind::Label, 9, 960, 4440, 4455, 10095},
                    ContentCase{"Label2", ControlKind::Label, 7, 5160, 2160, 11055, 3975},
                    ContentCase{"Label1", ControlKind::Label, 5, 5400, 5400, 11055, 6615}),
    rowName);

TEST_F(Evo3Page, TheSpecificationLabelHoldsTwentyThreeLines)
{
    const auto &label = page->control<Label>(QStringLiteral("Label3"));
    const QString text = label.caption();
    // Each line break counts as two characters, so 46 of the 318 are breaks.
    EXPECT_EQ(text.size(), 318);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 23);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(text.count(QLatin1Char(' ')), 14);
    EXPECT_FALSE(text.contains(QStringLiteral("  ")));
    EXPECT_FALSE(text.contains(QLatin1Char('\t')));
    // The text ends in a break, so 23 breaks split it into 24 parts: the last line with text is at
    // index 22, and index 23 is empty.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.front(), QString::fromUtf8("車型：E-CE9A"));
    EXPECT_EQ(lines.at(15), QString::fromUtf8("車體尺碼4310 X 1695 X 1420mm"));
    EXPECT_EQ(lines.at(22), QString::fromUtf8("輪胎規格 205/60R15"));
    EXPECT_EQ(label.font().family(), QString::fromUtf8("標楷體"));
    EXPECT_EQ(page->control<CommandButton>(QStringLiteral("Command1")).caption(), QString::fromUtf8("主題單"));
}

struct ProseCase {
    const char *name;
    qsizetype length;
};

void PrintTo(const ProseCase &row, std::ostream *out) { *out << row.name; }

class Evo3Prose : public Evo3Page, public testing::WithParamInterface<ProseCase> {};

TEST_P(Evo3Prose, IsOneParagraphInTheKaiFont)
{
    const auto &label = page->control<Label>(QString::fromUtf8(GetParam().name));
    const QString text = label.caption();
    EXPECT_EQ(text.size(), GetParam().length);
    EXPECT_FALSE(text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')));
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("。")));
    EXPECT_EQ(label.font().family(), QString::fromUtf8("標楷體"));
}

INSTANTIATE_TEST_SUITE_P(Labels, Evo3Prose,
                         testing::Values(ProseCase{"Label2", 159}, ProseCase{"Label1", 78}), rowName);

struct PictureCase {
    const char *name;
    bool metafile;
    QSizeF natural; // twips
};

void PrintTo(const PictureCase &row, std::ostream *out) { *out << row.name; }

class Evo3Pictures : public Evo3Page, public testing::WithParamInterface<PictureCase> {};

TEST_P(Evo3Pictures, ShowItsPictureAtNaturalSize)
{
    const auto &box = page->control<PictureControl>(QString::fromUtf8(GetParam().name));
    EXPECT_EQ(box.picture().isMetafile(), GetParam().metafile);
    // This is the size of the picture and not of its box: Picture3 is 6653 wide, while its box
    // spans 4215. The fixed 15 twips a pixel keeps the result independent of the screen; 4800 x
    // 3600 is then 320 x 240 pixels.
    const QSizeF natural = box.picture().naturalSizeTwips(15);
    EXPECT_NEAR(natural.width(), GetParam().natural.width(), 1);
    EXPECT_NEAR(natural.height(), GetParam().natural.height(), 1);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Evo3Pictures,
                         testing::Values(PictureCase{"Picture5", true, {6384, 787}},
                                         PictureCase{"Picture4", true, {3264, 787}},
                                         PictureCase{"Picture3", true, {6653, 1507}},
                                         PictureCase{"Picture2", false, {4800, 3600}},
                                         PictureCase{"Picture1", false, {4800, 3600}}),
                         rowName);

TEST_F(Evo3Page, TheBackButtonHasTheFocusAndEnterReturnsToTheMenu)
{
    EXPECT_EQ(QApplication::focusWidget(), widgetOf("Command1"));
    press(Qt::Key_Return);
    // Showing the menu is not enough: the page must be hidden as well.
    EXPECT_TRUE(waitFor([this] { return menu().isVisible() && !page->isVisible(); }));
}

TEST_F(Evo3Page, TabVisitsTheVisibleFocusableControlsInTabIndexOrder)
{
    ASSERT_EQ(QApplication::focusWidget(), widgetOf("Command1"));
    // Labels take no focus, and hidden controls are passed over, so HScroll1 and Picture1 have no
    // turn here. The last Tab leads from Picture5 round to Command1 and closes the circle.
    for (const char *name : {"VScroll1", "Picture2", "Picture3", "Picture4", "Picture5", "Command1"}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widgetOf(name)) << name;
    }
}

TEST_F(Evo3Page, TheKeysOfTheFocusedBarPanThePage)
{
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), widgetOf("VScroll1"));
    press(Qt::Key_Down);
    EXPECT_EQ(page->scaleTop(), 100);
    // The steps add up: 100 from the arrow key, 200 more from this one, then End goes to 755. That
    // end is Label3's bottom less the height beside a bar of 350: 10095 - (9690 - 350).
    press(Qt::Key_PageDown);
    EXPECT_EQ(page->scaleTop(), 300);
    press(Qt::Key_End);
    EXPECT_EQ(page->scaleTop(), 755);
    // Panning moves the window's scale origin; the control's own top keeps its design value.
    EXPECT_EQ(page->control(QStringLiteral("Label3")).top(), 4440);
}

} // namespace
