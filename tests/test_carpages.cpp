#include "carpages.h"
#include "widgets.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// A specification sheet and how its page opens it.
struct SheetCase {
    const char *name;
    const char *menuButton;
    const char *page;
    const char *nextButton;
    const char *sheet;
    const char *label;
    int lines; // each ended by CR LF
    int characters;
    int tabs;
    int blanks;
    std::vector<int> withoutTabs;  // line numbers from 1
    std::vector<int> withoutBlank; // data lines with no blank between the colon and the second tab
    std::size_t valueColumns; // the tab stops the values reach
    std::vector<int> valueOnTheNextLine; // data lines whose value is too wide to stand after its tabs
};

const SheetCase sheets[] = {
    {"Form5", "Command1", "F355", "Command2", "Form5", "Label5", 14, 323, 24, 10, {1, 13}, {2, 8, 9, 10, 11, 12, 14}, 2,
     {12}},
    {"Form6", "Command7", "Form1", "Command2", "Form6", "Label3", 26, 424, 44, 26, {1, 11, 20, 23}, {2}, 2, {}},
    {"Form7", "Command8", "MotoRex", "Command2", "Form7", "Label3", 21, 517, 36, 48, {1, 8, 15}, {2}, 2, {}},
};

void PrintTo(const SheetCase &row, std::ostream *out) { *out << row.name; }

class SheetTest : public CarPageTest<SheetCase> {
protected:
    Window &openSheet()
    {
        const SheetCase &sheet = GetParam();
        press("主題單", sheet.menuButton, sheet.page);
        return press(sheet.page, sheet.nextButton, sheet.sheet);
    }
    Label &sheetLabel(Window &window) { return window.control<Label>(QString::fromUtf8(GetParam().label)); }
};

bool contains(const std::vector<int> &numbers, int number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

TEST_P(SheetTest, LinesAreLabelTabColonTabValue)
{
    const SheetCase &sheet = GetParam();
    const QString caption = sheetLabel(openSheet()).caption();
    EXPECT_EQ(caption.size(), sheet.characters);
    EXPECT_EQ(caption.count(QLatin1Char('\t')), sheet.tabs);
    EXPECT_EQ(caption.count(QLatin1Char(' ')), sheet.blanks);
    ASSERT_TRUE(caption.endsWith(LineBreak));
    const QStringList lines = caption.chopped(2).split(LineBreak);
    ASSERT_EQ(lines.size(), sheet.lines);
    static const QRegularExpression dataLine(QString::fromUtf8("^[^\t ]+\t：( ?)\t[^\t]+$"));
    for (int number = 1; number <= sheet.lines; ++number) {
        const QString &line = lines[number - 1];
        SCOPED_TRACE(number);
        EXPECT_FALSE(line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')));
        if (contains(sheet.withoutTabs, number)) {
            EXPECT_FALSE(line.contains(QLatin1Char('\t')));
            continue;
        }
        const QRegularExpressionMatch match = dataLine.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        EXPECT_EQ(match.captured(1).isEmpty(), contains(sheet.withoutBlank, number));
    }
}

// The laid-out line that ends with the tab before the value of a data line, whose value then
// starts the next laid-out line; none when the value stands after its tab.
std::optional<std::size_t> valueBrokenOff(Label &label, const QString &dataLine)
{
    const QString upToValue = dataLine.left(dataLine.lastIndexOf(QLatin1Char('\t')) + 1);
    const auto &laidOut = static_cast<LabelWidget *>(label.widget())->layout().lines();
    for (std::size_t k = 0; k + 1 < laidOut.size(); ++k) {
        if (laidOut[k].text == upToValue)
            return k;
    }
    return std::nullopt;
}

// Finds where a data line's value starts on the screen: the window is grabbed with the
// value and without it, and the leftmost ink that differs on that line, less the first
// character's bearing, is the value's origin.
std::vector<double> valueStarts(Window &window, Label &label)
{
    const QString caption = label.caption();
    const QStringList lines = caption.split(LineBreak);
    const QRect area = label.widget()->geometry();
    const QImage full = window.grab(area).toImage();
    const QFontMetricsF metrics(label.font());
    std::vector<double> starts;
    for (int i = 0; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].lastIndexOf(QLatin1Char('\t'));
        if (tab < 0 || valueBrokenOff(label, lines[i]))
            continue;
        QStringList shortened = lines;
        shortened[i] = lines[i].left(tab + 1);
        label.setCaption(shortened.join(LineBreak));
        const QImage without = window.grab(area).toImage();
        int firstRow = -1;
        int leftmost = full.width();
        for (int y = 0; y < full.height(); ++y) {
            if (firstRow >= 0 && y > firstRow + metrics.height() / 2)
                break;
            for (int x = 0; x < full.width(); ++x) {
                if (full.pixel(x, y) == without.pixel(x, y))
                    continue;
                if (firstRow < 0)
                    firstRow = y;
                leftmost = std::min(leftmost, x);
            }
        }
        starts.push_back(firstRow < 0 ? -1 : leftmost - metrics.leftBearing(lines[i][tab + 1]));
    }
    label.setCaption(caption);
    return starts;
}

// The values stand on the label's tab stops, every eight average character widths; a
// heading of three characters and one of five reach different stops, so a sheet's values
// take two columns.
TEST_P(SheetTest, ValuesStartOnTheTabStopsOnTheScreen)
{
    const SheetCase &sheet = GetParam();
    Window &window = openSheet();
    Label &label = sheetLabel(window);
    const double stop = static_cast<LabelWidget *>(label.widget())->layout().tabStopDistance();
    const std::vector<double> starts = valueStarts(window, label);
    ASSERT_FALSE(starts.empty());
    std::set<long> columns;
    for (double x : starts) {
        ASSERT_GT(x, 0) << "a value is not on its line: " << ::testing::PrintToString(starts);
        const long column = std::lround(x / stop);
        EXPECT_LE(std::abs(x - column * stop), 4) << ::testing::PrintToString(starts);
        columns.insert(column);
    }
    EXPECT_EQ(columns.size(), sheet.valueColumns) << ::testing::PrintToString(starts);
}

// A line may end after a tab but not between the value's figures and the Chinese characters
// around them, so a value wider than what is left after its tabs starts the next line, at the
// label's left edge, and keeps the rest of its line whole.
TEST_P(SheetTest, ValueTooWideForItsLineStartsTheNextLine)
{
    const SheetCase &sheet = GetParam();
    Label &label = sheetLabel(openSheet());
    const QStringList lines = label.caption().split(LineBreak);
    const auto &laidOut = static_cast<LabelWidget *>(label.widget())->layout().lines();
    for (int number = 1; number <= sheet.lines; ++number) {
        SCOPED_TRACE(number);
        const QString &line = lines[number - 1];
        const std::optional<std::size_t> broken = valueBrokenOff(label, line);
        ASSERT_EQ(broken.has_value(), contains(sheet.valueOnTheNextLine, number));
        if (!broken)
            continue;
        const LaidOutLine &next = laidOut[*broken + 1];
        EXPECT_EQ(next.text, line.mid(line.lastIndexOf(QLatin1Char('\t')) + 1));
        EXPECT_EQ(next.x, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(CarSheets, SheetTest, ::testing::ValuesIn(sheets), caseName<SheetCase>);

// Leaving a scrolled page and coming back by another window.
struct RoundTripCase {
    const char *name;
    const char *menuButton;
    const char *page;
    const char *leaveButton;
    const char *via;
    const char *returnButton;
};

// Everything of a page that a round trip must keep, as the screen shows it.
struct PageState {
    Twips scaleLeft;
    Twips scaleTop;
    int hValue;
    int vValue;
    std::vector<QRect> places;
    std::vector<bool> shown;
    bool operator==(const PageState &) const = default;
};

PageState stateOf(const Window &page)
{
    PageState state{page.scaleLeft(), page.scaleTop(),
                    page.control<ScrollBar>(QStringLiteral("HScroll1")).value(),
                    page.control<ScrollBar>(QStringLiteral("VScroll1")).value(), {}, {}};
    for (const Control *control : page.controls()) {
        state.places.push_back(control->widget()->geometry());
        state.shown.push_back(control->widget()->isVisibleTo(&page));
    }
    return state;
}

void PrintTo(const RoundTripCase &row, std::ostream *out) { *out << row.name; }

using RoundTrip = CarPageTest<RoundTripCase>;

TEST_P(RoundTrip, PageComesBackScrolledAsItWasLeft)
{
    const RoundTripCase &trip = GetParam();
    Window &page = press("主題單", trip.menuButton, trip.page);
    auto &h = page.control<ScrollBar>(QStringLiteral("HScroll1"));
    auto &v = page.control<ScrollBar>(QStringLiteral("VScroll1"));
    h.qScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    h.qScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    v.qScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const PageState left = stateOf(page);
    ASSERT_EQ(left.hValue, 400);
    ASSERT_EQ(left.vValue, 100);

    press(trip.page, trip.leaveButton, trip.via);
    EXPECT_FALSE(page.isVisible());
    press(trip.via, trip.returnButton, trip.page);

    EXPECT_EQ(stateOf(page), left);
    EXPECT_EQ(program().buildCount(QString::fromUtf8(trip.page)), 1);
    EXPECT_EQ(visibleWindows(), std::vector<QWidget *>{&page});
}

INSTANTIATE_TEST_SUITE_P(CarPages, RoundTrip,
    ::testing::Values(RoundTripCase{"F355NextThenPrevious", "Command1", "F355", "Command2", "Form5", "Command1"},
                      RoundTripCase{"F355BackThenMenu", "Command1", "F355", "Command1", "主題單", "Command1"},
                      RoundTripCase{"Form1NextThenPrevious", "Command7", "Form1", "Command2", "Form6", "Command1"},
                      RoundTripCase{"Form1BackThenMenu", "Command7", "Form1", "Command1", "主題單", "Command7"},
                      RoundTripCase{"MotoRexNextThenPrevious", "Command8", "MotoRex", "Command2", "Form7", "Command1"},
                      RoundTripCase{"MotoRexBackThenMenu", "Command8", "MotoRex", "Command1", "主題單", "Command8"}),
    caseName<RoundTripCase>);

} // namespace
