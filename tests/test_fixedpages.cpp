/*
 * Checks the three pages that have no scroll bars, from window frame and focus down to the pixels
 * of their labels. A shared fixture starts the program and opens a page with its menu button, and
 * the table rows say which page and what to expect. Text checks grab the window, cut out one label
 * and look for pixels that differ from its background, using font metrics to know where ink should
 * be. They therefore depend on the fonts in use, and their tolerances allow for glyph shapes and
 * rounding.
 */
#include "support.h"

#include "colours.h"
#include "controls.h"
#include "evopagechecks.h"
#include "labellayout.h"
#include "program.h"
#include "window.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// The three pages without scroll bars, each opened by a page button of the menu.
struct FixedPage {
    const char *name;
    const char *menuButton;
    const char *caption;
    // True for a window that the user cannot resize; the test then also expects no minimise or
    // maximise button.
    bool fixedFrame;
    Colour background;
};

void PrintTo(const FixedPage &row, std::ostream *out)
{
    *out << row.name;
}

// The order matters: the resizing suite below picks rows 1 and 2 by index to leave out the
// fixed-frame page.
const FixedPage fixedPages[] = {
    {"Form2", "Command9", "2005 Lexus LS 430 4.3 豪華型", true, SystemColour::WindowBackground},
    {"Form3", "Command10", "Form3", false, SystemColour::ButtonFace},
    {"Form8", "Command11", "Form8", false, SystemColour::ButtonFace},
};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class PageFixture {
protected:
    PageFixture() : program(startProgram()) {}

    Window &menu() { return program->window(text(Program::StartWindow)); }

    // Opens a page as the user does, with its button on the menu.
    Window &open(const char *name, const char *menuButton)
    {
        // Needs the menu to be the window in use, so a test that opens a page twice has to return
        // to the menu in between.
        menu().control<CommandButton>(text(menuButton)).click();
        Window &page = program->window(text(name));
        EXPECT_TRUE(waitFor([&] { return page.isVisible(); })) << name;
        return page;
    }

    // Declared before the program, so it is in place while the program starts and is destroyed
    // after it.
    FailOnRuntimeError fatalErrors;
    std::unique_ptr<Program> program;
};

bool isInk(QRgb pixel, QRgb background)
{
    // Compares grey levels, so soft glyph edges close to the background don't count. On white
    // (255), a pixel of grey 200 differs by 55 and is no ink, while one of 190 differs by 65 and
    // is.
    return std::abs(qGray(pixel) - qGray(background)) > 60;
}

bool columnHasInk(const QImage &image, int x, int top, int bottom, QRgb background)
{
    // The bottom row is excluded, and an empty range has no ink.
    for (int y = top; y < bottom; ++y)
        if (isInk(image.pixel(x, y), background))
            return true;
    return false;
}

// The part of a window's grab that a control covers.
QImage grabOf(Window &window, const Control &control)
{
    // A widget's geometry is relative to its parent, so this fits controls placed directly in the
    // window. Grabbing the window instead of the control keeps whatever overlaps it in the
    // picture.
    return window.grab().toImage().copy(control.widget()->geometry());
}

class FixedPageTest : public PageFixture, public ::testing::TestWithParam<FixedPage> {};

TEST_P(FixedPageTest, ShowsItsWindowSettings)
{
    const FixedPage &row = GetParam();
    Window &page = open(row.name, row.menuButton);
    EXPECT_EQ(page.windowTitle(), text(row.caption));
    EXPECT_FALSE(menu().isVisible());

    const QImage grab = page.grab().toImage();
    // Twips are turned into whole pixels by rounding, since the grab and the size limits below are
    // in pixels.
    const QSize client(std::lround(page.scaleWidth() / page.twipsPerPixel()),
                       std::lround(page.scaleHeight() / page.twipsPerPixel()));
    EXPECT_EQ(grab.size(), client);
    // The bottom-right corner lies outside every control on these pages.
    EXPECT_EQ(QColor(grab.pixel(client.width() - 3, client.height() - 3)), toQColor(row.background));

    const Qt::WindowFlags flags = page.windowFlags();
    // Without the customise hint Qt leaves the choice of title bar buttons to the platform's
    // default, so a missing button flag means a missing button only when the hint is set.
    const bool customised = flags.testFlag(Qt::CustomizeWindowHint);
    const bool minButton = !customised || flags.testFlag(Qt::WindowMinimizeButtonHint);
    const bool maxButton = !customised || flags.testFlag(Qt::WindowMaximizeButtonHint);
    if (row.fixedFrame) {
        EXPECT_EQ(page.minimumSize(), client);
        EXPECT_EQ(page.maximumSize(), client);
        EXPECT_FALSE(minButton);
        EXPECT_FALSE(maxButton);
        EXPECT_EQ(page.windowType(), Qt::Tool) << "a window without a task-bar button";
        // Equal minimum and maximum sizes should hold the window at its size even when code asks
        // for double.
        page.resize(client * 2);
        EXPECT_EQ(page.size(), client);
    } else {
        EXPECT_NE(page.minimumSize(), page.maximumSize());
        EXPECT_TRUE(minButton);
        EXPECT_TRUE(maxButton);
        EXPECT_EQ(page.windowType(), Qt::Window);
    }
}

TEST_P(FixedPageTest, FocusIsOnTheBackButtonAndTabKeepsItThere)
{
    const FixedPage &row = GetParam();
    Window &page = open(row.name, row.menuButton);
    QWidget *back = page.control(QStringLiteral("Command1")).widget();
    // Focus may arrive only after the window has been activated, hence the wait. It is an
    // assertion because the key events below say nothing if another widget has the focus.
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == back; }));

    // Both directions must wrap round to the same button. Shift goes with Backtab, as it does when
    // the keys are really pressed.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the focus can be compared without
        // waiting.
        QApplication::sendEvent(back, &press);
        EXPECT_EQ(QApplication::focusWidget(), back);
    }
}

TEST_P(FixedPageTest, EnterOrSpaceRightAfterOpeningReturnsToTheMenu)
{
    const FixedPage &row = GetParam();
    // Return and Enter are separate key codes in Qt, for the main block and the keypad. Each pass
    // reopens the page, which works because the pass before ended on the menu.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Window &page = open(row.name, row.menuButton);
        QWidget *back = page.control(QStringLiteral("Command1")).widget();
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == back; })) << key;
        // Space is the one key here that carries text, as a real key event would.
        const QString typed = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(back, &press);
        // Press and release are both sent because a Qt button takes Space as a click only on the
        // release.
        QApplication::sendEvent(back, &release);
        EXPECT_TRUE(waitFor([&] { return menu().isVisible(); })) << key;
        EXPECT_FALSE(page.isVisible()) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, FixedPageTest, ::testing::ValuesIn(fixedPages),
                         [](const auto &info) { return std::string(info.param.name); });

class SizablePageTest : public PageFixture, public ::testing::TestWithParam<FixedPage> {};

TEST_P(SizablePageTest, GrowingOrShrinkingMovesNothing)
{
    const FixedPage &row = GetParam();
    Window &page = open(row.name, row.menuButton);
    std::vector<QRect> before;
    // Stored in the order of controls(), which the comparison below relies on when it pairs the
    // two by index.
    for (const Control *control : page.controls())
        before.push_back(control->widget()->geometry());
    const Twips width = page.scaleWidth();
    const Twips height = page.scaleHeight();

    // Both factors apply to the size at opening, so the page goes to half its width and then
    // straight to one and a half times it, covering shrinking and growing in one run.
    for (const double factor : {0.5, 1.5}) {
        page.resizeClient(width * factor, height * factor);
        EXPECT_EQ(page.scaleWidth(), width * factor);
        EXPECT_EQ(page.grab().size(), page.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(page.controls()[i]->widget()->geometry(), before[i])
                << page.controls()[i]->name().toStdString() << " at factor " << factor;
        // Searches the whole widget tree, so a scroll bar that belongs to no listed control would
        // be noticed too.
        for (const QScrollBar *bar : page.findChildren<QScrollBar *>())
            EXPECT_FALSE(bar->isVisible());
    }
}

// Form2 is left out because its fixed frame cannot be resized.
INSTANTIATE_TEST_SUITE_P(Pages, SizablePageTest, ::testing::Values(fixedPages[1], fixedPages[2]),
                         [](const auto &info) { return std::string(info.param.name); });

// A price card: a TAB after each four-character heading puts the values in one column.
struct PriceCard {
    const char *page;
    const char *menuButton;
    // The exact number of lines with a TAB, so that a card whose tabs got lost cannot pass by
    // having nothing to compare.
    int tabbedLines;
};

void PrintTo(const PriceCard &row, std::ostream *out)
{
    *out << row.page;
}

class PriceCardTest : public PageFixture, public ::testing::TestWithParam<PriceCard> {};

// Finds, on the grab of a label, the first column of ink after the heading's ink ends.
std::optional<int> valueStart(const QImage &image, const LaidOutLine &line, double headingWidth, QRgb background)
{
    // Rounded up at the top and down at the bottom, so that a row shared with a neighbouring line
    // isn't searched.
    const int top = static_cast<int>(std::ceil(line.y));
    const int bottom = std::min(image.height(), static_cast<int>(line.y + line.height));
    // Starts three pixels before the heading's advance ends, to land in or near its last glyph.
    // The first loop leaves any ink found there and the second crosses the gap: for a heading 64
    // wide, the search begins at column 61. No ink up to the right edge gives nullopt.
    int x = static_cast<int>(headingWidth) - 3;
    while (x < image.width() && columnHasInk(image, x, top, bottom, background))
        ++x;
    while (x < image.width() && !columnHasInk(image, x, top, bottom, background))
        ++x;
    if (x >= image.width())
        return std::nullopt;
    return x;
}

TEST_P(PriceCardTest, ValuesLineUpAtTheTabStop)
{
    const PriceCard &row = GetParam();
    Window &page = open(row.page, row.menuButton);
    auto &card = page.control<Label>(QStringLiteral("Label1"));
    const QImage image = grabOf(page, card);
    // Taken from the top right corner, which the left-aligned text must leave free.
    const QRgb background = image.pixel(image.width() - 1, 0);

    const QFontMetricsF metrics(card.font());
    // Lays the caption out a second time at the grabbed width, which gives the line boxes and the
    // tab stop in the same pixels as the image.
    const LabelLayout layout(card.caption(), card.font(), image.width(), Alignment::Left);
    const double stop = layout.tabStopDistance();
    // The stop is a divisor below, so zero has to end the test here.
    ASSERT_GT(stop, 0);
    int tabbed = 0;
    for (const LaidOutLine &line : layout.lines()) {
        const qsizetype tab = line.text.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        ++tabbed;
        const QString heading = line.text.left(tab);
        const QString value = line.text.mid(tab + 1);
        SCOPED_TRACE(value.toStdString());
        EXPECT_EQ(heading.size(), 4);
        const double headingWidth = metrics.horizontalAdvance(heading);
        // The first stop at or after the heading's end. With a stop every 50 pixels, a heading 64
        // wide gives ceil(1.28) = 2 and column 100.
        const double column = std::ceil(headingWidth / stop) * stop;
        const std::optional<int> ink = valueStart(image, line, headingWidth, background);
        ASSERT_TRUE(ink.has_value());
        // Ink starts a little to the side of the pen position, by the glyph's left bearing. Taking
        // that off leaves the pen position, which is what the tab stop sets.
        EXPECT_NEAR(*ink - metrics.leftBearing(value.front()), column, 1.5);
    }
    EXPECT_EQ(tabbed, row.tabbedLines);
}

const PriceCard priceCards[] = {
    {"Form2", "Command9", 6},
    {"Form3", "Command10", 6},
};

INSTANTIATE_TEST_SUITE_P(Cards, PriceCardTest, ::testing::ValuesIn(priceCards),
                         [](const auto &info) { return std::string(info.param.page); });

// Form2's labels overlap by one pixel's height; the earlier label in stored order is on top.
struct Overlap {
    const char *upper;
    const char *lower;
};

void PrintTo(const Overlap &row, std::ostream *out)
{
    *out << row.upper << " over " << row.lower;
}

class LabelOverlapTest : public PageFixture, public ::testing::TestWithParam<Overlap> {};

TEST_P(LabelOverlapTest, EarlierLabelLiesOnTop)
{
    const Overlap &row = GetParam();
    Window &page = open("Form2", "Command9");
    QWidget *upper = page.control(text(row.upper)).widget();
    QWidget *lower = page.control(text(row.lower)).widget();
    const QRect common = upper->geometry().intersected(lower->geometry());
    // Both the shared row and the claim about it need this: with no overlap, or a deeper one, the
    // stacking check would be about something else.
    ASSERT_EQ(common.height(), 1);
    EXPECT_GT(common.width(), 0);
    // childAt gives the frontmost child at a point, and the centre of the shared strip lies inside
    // both labels.
    EXPECT_EQ(page.childAt(common.center()), upper);
}

const Overlap overlaps[] = {
    {"Label2", "Label1"},
    {"Label3", "Label2"},
};

INSTANTIATE_TEST_SUITE_P(Form2, LabelOverlapTest, ::testing::ValuesIn(overlaps),
                         [](const auto &info) { return std::string(info.param.upper) + "Over" + info.param.lower; });

// Only the producer line of the credits is underlined: a row of ink as wide as its text.
struct Underline {
    const char *label;
    bool underlined;
};

void PrintTo(const Underline &row, std::ostream *out)
{
    *out << row.label;
}

class CreditsUnderlineTest : public PageFixture, public ::testing::TestWithParam<Underline> {};

// The longest unbroken row of ink in the image. Letters are separated by gaps and give short runs,
// while an underline joins them into one.
int longestInkRun(const QImage &image, QRgb background)
{
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // A background pixel resets the run, and so does a new row: two ink pixels, a gap and
            // three more give 3.
            run = isInk(image.pixel(x, y), background) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST_P(CreditsUnderlineTest, OnlyTheProducerLineIsUnderlined)
{
    const Underline &row = GetParam();
    Window &page = open("Form8", "Command11");
    auto &label = page.control<Label>(text(row.label));
    const QImage image = grabOf(page, label);
    // Only the text before the first line break is measured, since that is the line whose
    // underline is sought.
    const QString firstLine = label.caption().section(QStringLiteral("\r\n"), 0, 0);
    const double textWidth = QFontMetricsF(label.font()).horizontalAdvance(firstLine);
    const int run = longestInkRun(image, image.pixel(image.width() - 1, image.height() - 1));
    // The two limits lie far apart to allow for fonts: for text 100 pixels wide, an underline must
    // reach 90 and plain lettering must stay below 50.
    if (row.underlined)
        EXPECT_GE(run, 0.9 * textWidth);
    else
        EXPECT_LT(run, 0.5 * textWidth);
}

const Underline underlines[] = {
    {"Label2", true},
    {"Label1", false},
};

INSTANTIATE_TEST_SUITE_P(Form8, CreditsUnderlineTest, ::testing::ValuesIn(underlines),
                         [](const auto &info) { return std::string(info.param.label); });

} // namespace
