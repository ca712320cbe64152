/*
 * Checks EVO7 and the sheet Form4 that its Command2 opens: layout, scrolling, the state kept while
 * the page is away, Tab order, and how much of two headings can be seen. Evo7 opens the page for
 * each test, and Form4 goes one button further. Evo7Tabbing starts its own program, because its
 * rows end on different windows. A bar's range is the content's edge plus 350 less the client
 * size: edges at 10935 and 8415 give 1040 and 725 at the stored 10245 x 8040.
 */
#include "evopagechecks.h"

#include "colours.h"
#include "picture.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

using namespace evopages;

class Evo7 : public OpenedPage {
protected:
    Evo7() : OpenedPage("Command5", "EVO7") {}
};

class Evo7AtStoredSize : public Evo7, public ::testing::WithParamInterface<StoredPlace> {};

TEST_P(Evo7AtStoredSize, PlacesTheBarsAndTheCornerBox)
{
    EXPECT_DOUBLE_EQ(page().scaleWidth(), 10245);
    EXPECT_DOUBLE_EQ(page().scaleHeight(), 8040);
    const Control &shown = control(GetParam().name);
    EXPECT_TRUE(shown.visible());
    expectPlace(shown, GetParam().place);
}

// The bars start 350 in from the far edges: 10245 - 350 = 9895 and 8040 - 350 = 7690.
INSTANTIATE_TEST_SUITE_P(Controls, Evo7AtStoredSize,
                         ::testing::Values(StoredPlace{"HScroll1", {0, 7690, 9895, 350}},
                                           StoredPlace{"VScroll1", {9895, 0, 350, 7690}},
                                           StoredPlace{"Picture1", {9895, 7690, 350, 350}}),
                         rowName);

TEST_F(Evo7, StoredSizeGivesBothRanges)
{
    expectBarLayout(page(), {true, true, 1040, 725});
}

class Evo7Resized : public Evo7, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(Evo7Resized, ShowsTheBarsThatTheContentNeeds)
{
    page().resizeClient(GetParam().width, GetParam().height);
    expectBarLayout(page(), GetParam().bars);
}

// The limits are the content's edges plus a bar: 10935 + 350 = 11285 and 8415 + 350 = 8765. One
// twip less leaves a range of 1, which is enough to keep the bar.
INSTANTIATE_TEST_SUITE_P(Thresholds, Evo7Resized,
                         ::testing::Values(SizeCase{"WideEnough", 11285, 8040, {false, true, 0, 725}},
                                           SizeCase{"OneTwipNarrower", 11284, 8040, {true, true, 1, 725}},
                                           SizeCase{"HighEnough", 10245, 8765, {true, false, 1040, 0}},
                                           SizeCase{"OneTwipLower", 10245, 8764, {true, true, 1040, 1}}),
                         rowName);

class Evo7Panned : public Evo7, public ::testing::WithParamInterface<PanCase> {};

TEST_P(Evo7Panned, MovesTheContentAgainstTheBars)
{
    const PanCase &pan = GetParam();
    ScrollBar &moved = bar(pan.bar);
    const bool horizontal = moved.kind() == ControlKind::HScrollBar;
    moved.qScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_EQ(moved.value(), horizontal ? 1040 : 725);

    const Place place = onScreen(control(pan.control));
    EXPECT_DOUBLE_EQ(horizontal ? place.left : place.top, pan.from);
    EXPECT_DOUBLE_EQ(horizontal ? place.left + place.width : place.top + place.height, pan.to);
    // The vertical bar must stand still whichever bar was moved, its own movement included.
    expectPlace(bar("VScroll1"), {9895, 0, 350, 7690});
}

// Label2 ends at 8415 by design; less 725 it meets the horizontal bar at 7690. Command1 and
// Command2 share the same top and bottom, 6000 and 6855, so their vertical rows agree.
INSTANTIATE_TEST_SUITE_P(ToMax, Evo7Panned,
                         ::testing::Values(PanCase{"Label3AcrossToVBar", "HScroll1", "Label3", 4960, 9895},
                                           PanCase{"BackButtonWhole", "HScroll1", "Command1", 7600, 9535},
                                           PanCase{"Label2DownToHBar", "VScroll1", "Label2", 4675, 7690},
                                           PanCase{"BackButtonUp", "VScroll1", "Command1", 5275, 6130},
                                           PanCase{"NextPageButtonUp", "VScroll1", "Command2", 5275, 6130}),
                         rowName);

// Leaving EVO7 by one of its buttons and coming back by the way the user has.
struct ReturnCase {
    // The leaveBy button is on EVO7, the returnBy button on the window called shown.
    const char *name;
    const char *leaveBy;
    const char *shown;
    const char *returnBy;
    PRINTS_AS_ITS_NAME(ReturnCase)
};

class Evo7Left : public Evo7, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(Evo7Left, ComesBackScrolledAsItWasWithoutASecondLoad)
{
    const ReturnCase &way = GetParam();
    // The two bars get different positions, 200 part of the way and 725 at the end, so a reset to
    // 0 or a mix-up of the axes would show.
    bar("HScroll1").qScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar("VScroll1").qScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    // Read after both pans and before leaving, so that the panned place is the one that must come
    // back.
    const Place label = onScreen(control("Label3"));

    Window &other = pressInTurn(*program, {{"EVO7", way.leaveBy}}, way.shown);
    EXPECT_FALSE(page().isVisible());
    pressInTurn(*program, {{way.shown, way.returnBy}}, "EVO7");
    EXPECT_FALSE(other.isVisible());

    // A count of 1 means that the same window was hidden and shown again, not built anew.
    EXPECT_EQ(program->buildCount(QStringLiteral("EVO7")), 1);
    EXPECT_EQ(bar("HScroll1").value(), 200);
    EXPECT_EQ(bar("VScroll1").value(), 725);
    EXPECT_DOUBLE_EQ(page().scaleLeft(), 200);
    EXPECT_DOUBLE_EQ(page().scaleTop(), 725);
    expectPlace(control("Label3"), label);
    expectBarLayout(page(), {true, true, 1040, 725});
}

INSTANTIATE_TEST_SUITE_P(Ways, Evo7Left,
                         ::testing::Values(ReturnCase{"ToItsSheetAndBack", "Command2", "Form4", "Command1"},
                                           ReturnCase{"ToTheMenuAndBack", "Command1", "主題單", "Command5"}),
                         rowName);

struct TabCase {
    const char *name;
    // Each press names a window and the button to press on it; they are carried out in order, and
    // the last one must bring up the window to be tested.
    std::vector<Press> way;
    const char *window;
    std::vector<const char *> cycle;
    Twips width = 0; // a client size to resize to first; 0: the stored size
    Twips height = 0;
    PRINTS_AS_ITS_NAME(TabCase)
};

class Evo7Tabbing : public ::testing::TestWithParam<TabCase> {};

TEST_P(Evo7Tabbing, VisitsTheFocusableControlsInTabIndexOrder)
{
    // Declared ahead of the program, so it is destroyed after it and is still there while the
    // program is torn down.
    FailOnRuntimeError failOnError;
    auto program = startProgram();
    Window &shown = pressInTurn(*program, GetParam().way, GetParam().window);
    // Only the width decides, so a row that sets a size has to give both numbers.
    if (GetParam().width > 0)
        shown.resizeClient(GetParam().width, GetParam().height);
    QStringList expected;
    for (const char *name : GetParam().cycle)
        expected << QString::fromUtf8(name);
    EXPECT_EQ(tabCycle(shown), expected);
}

// At 11285 x 8765 neither bar is needed, and the corner box Picture1 drops out of the cycle
// together with them.
INSTANTIATE_TEST_SUITE_P(
    Windows, Evo7Tabbing,
    ::testing::Values(TabCase{"Evo7",
                              {{"主題單", "Command5"}},
                              "EVO7",
                              {"Command1", "VScroll1", "HScroll1", "Picture1", "Picture2", "Picture4", "Picture5",
                               "Command2"}},
                      TabCase{"Evo7WithoutBars",
                              {{"主題單", "Command5"}},
                              "EVO7",
                              {"Command1", "Picture2", "Picture4", "Picture5", "Command2"},
                              11285,
                              8765},
                      TabCase{"Form4",
                              {{"主題單", "Command5"}, {"EVO7", "Command2"}},
                              "Form4",
                              {"Command1", "Picture3"}}),
    rowName);

class Form4 : public Evo7 {
protected:
    void SetUp() override
    {
        // This has to come first: the press below needs a running program with EVO7 already open.
        Evo7::SetUp();
        sheet = &pressInTurn(*program, {{"EVO7", "Command2"}}, "Form4");
    }
    // Refers to the window that pressInTurn() returns and does not own it; null until SetUp() has
    // run.
    Window *sheet = nullptr;
};

TEST_F(Form4, EnterOnTheFirstFocusGoesBackToEvo7)
{
    expectEnterOnFirstFocusShows(*program, *sheet, "Command1", "EVO7");
}

struct SheetSize {
    const char *name;
    Twips width;
    Twips height;
    PRINTS_AS_ITS_NAME(SheetSize)
};

class Form4Resized : public Form4, public ::testing::WithParamInterface<SheetSize> {};

TEST_P(Form4Resized, MovesNothing)
{
    std::vector<Place> before;
    for (const Control *c : sheet->controls())
        before.push_back(onScreen(*c));
    // The fixed count keeps the loop below from passing on an empty list. Places are matched by
    // index, which relies on controls() giving the same order both times.
    ASSERT_EQ(before.size(), 3u);

    sheet->resizeClient(GetParam().width, GetParam().height);
    // Shows that the resize took effect; without it, unmoved controls would prove nothing.
    EXPECT_DOUBLE_EQ(sheet->scaleWidth(), GetParam().width);
    for (std::size_t i = 0; i < before.size(); ++i)
        expectPlace(*sheet->controls()[i], before[i]);
    EXPECT_DOUBLE_EQ(sheet->scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(sheet->scaleTop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Form4Resized,
                         ::testing::Values(SheetSize{"Smaller", 4000, 3000}, SheetSize{"Larger", 16000, 12000}),
                         rowName);

// How wide the lettering of a heading stands in an area, in pixels from its first to its last
// column that differs from the picture box's background.
int letteringWidth(const QImage &image, QRect area)
{
    // rgb() carries full alpha, as pixel() does for an RGB32 image, so the two can be compared
    // directly. Both callers pass images in that format.
    const QRgb background = toQColor(SystemColour::ButtonFace).rgb();
    int first = -1;
    int last = -1;
    // QRect's right() and bottom() are the last column and row inside the area, hence <=.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixel(x, y) != background) {
                // The first column is kept once found, while the last moves on with each column
                // that differs, so gaps between letters do not matter. If columns 10 and 49 are
                // the outermost, the width is 49 - 10 + 1 = 40.
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

int wholeHeadingWidth(const char *resource, double twipsPerPixel)
{
    const Picture heading = Picture::load(QString::fromUtf8(resource));
    // Dividing twips by twips per pixel gives pixels; the image size is rounded up so that a last
    // partial pixel still has room.
    const QSizeF natural = heading.naturalSizeTwips(twipsPerPixel) / twipsPerPixel;
    QImage image(int(std::ceil(natural.width())), int(std::ceil(natural.height())), QImage::Format_RGB32);
    // The fill must be the colour that letteringWidth() takes for background, or the bare image
    // would count as lettering.
    image.fill(toQColor(SystemColour::ButtonFace));
    QPainter painter(&image);
    heading.draw(painter, {0, 0}, twipsPerPixel);
    painter.end();
    return letteringWidth(image, image.rect());
}

struct HeadingCase {
    const char *name;
    const char *box;
    const char *resource;
    // A share of the whole width: the lower bound is included, the upper one is not.
    double shownAtLeast;
    double shownBelow;
    PRINTS_AS_ITS_NAME(HeadingCase)
};

class Evo7Heading : public Evo7, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(Evo7Heading, ShowsItsShareOfTheLettering)
{
    const QImage grab = control(GetParam().box).widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int sunkenBorder = 2;
    // The border's lines differ from the background and would be counted as lettering, so two
    // pixels are cut from each side.
    const QRect inner = grab.rect().adjusted(sunkenBorder, sunkenBorder, -sunkenBorder, -sunkenBorder);
    const double whole = wholeHeadingWidth(GetParam().resource, page().twipsPerPixel());
    // Stops before the division if the picture drew nothing that can be seen.
    ASSERT_GT(whole, 0);
    const double shown = letteringWidth(grab, inner) / whole;
    EXPECT_GE(shown, GetParam().shownAtLeast);
    EXPECT_LT(shown, GetParam().shownBelow);
}

// The narrow bounds demand the whole heading: with lettering 400 pixels wide, one lost column
// gives 0.9975 and fails. Picture5 must be cut off, with 80 to 199 of 400 columns in sight.
INSTANTIATE_TEST_SUITE_P(Headings, Evo7Heading,
                         ::testing::Values(HeadingCase{"Picture5CutShort", "Picture5",
                                                       ":/pictures/evo7-picture5.wmf", 0.2, 0.5},
                                           HeadingCase{"Picture4Whole", "Picture4",
                                                       ":/pictures/evo7-picture4.wmf", 0.999, 1.001}),
                         rowName);

} // namespace
