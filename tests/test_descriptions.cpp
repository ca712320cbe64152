/*
 * Checks the tables that describe the windows and their navigation, without showing a window. The
 * parameterized tests run once for each kind from allWindowKinds() and look at that description's
 * controls, their order and the assets they name. The plain tests at the end look across whole
 * tables, where counts and distinct names matter. A window or button added to the tables therefore
 * also needs the expected counts here changed.
 */
#include "navigation.h"
#include "pages.h"
#include "picture.h"
#include "scrollinglayout.h"

#include <QFile>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

// Every window description of the program, checked as data before any window is built.

void PrintTo(const WindowKind &kind, std::ostream *out)
{
    *out << kind.description.name;
}

namespace {

QString nameOf(const WindowKind &kind)
{
    return QString::fromUtf8(kind.description.name);
}

// Labels take part in the tab order although they are drawn on the window; images and timers carry
// -1 instead.
bool hasTabIndex(ControlKind kind)
{
    return kind != ControlKind::Image && kind != ControlKind::Timer;
}

// False for timers too, which are neither drawn nor child windows, so a caller has to set them
// aside first.
bool drawnOnTheWindow(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Image;
}

class Descriptions : public ::testing::TestWithParam<WindowKind> {
protected:
    const WindowDescription &window() const { return GetParam().description; }
    // Gives null when no control has exactly this name; the pointer leads into the test's
    // parameter and stays valid while the test runs.
    const ControlDescription *find(const char *name) const
    {
        const auto &controls = window().controls;
        const auto found = std::find_if(controls.begin(), controls.end(),
                                        [&](const ControlDescription &c) { return qstrcmp(c.name, name) == 0; });
        return found == controls.end() ? nullptr : &*found;
    }
};

TEST_P(Descriptions, NamesAreUniqueAndSizesPositive)
{
    EXPECT_GT(window().clientWidth, 0);
    EXPECT_GT(window().clientHeight, 0);
    QSet<QString> names;
    for (const ControlDescription &control : window().controls) {
        SCOPED_TRACE(control.name);
        // Looked up before the insert, so the second control of a repeated name is the one
        // reported.
        EXPECT_FALSE(names.contains(QString::fromUtf8(control.name)));
        names.insert(QString::fromUtf8(control.name));
        // A timer has no extent on the window, so its size is not checked.
        if (control.kind != ControlKind::Timer) {
            EXPECT_GT(control.width, 0);
            EXPECT_GT(control.height, 0);
        }
    }
}

// After sorting, each index must equal its position, which catches gaps and repeats alike: 0, 1, 3
// fails at position 2, and 0, 1, 1 fails there too.
TEST_P(Descriptions, TabIndexesRunFromZeroWithoutGaps)
{
    std::vector<int> indexes;
    for (const ControlDescription &control : window().controls) {
        SCOPED_TRACE(control.name);
        if (hasTabIndex(control.kind))
            indexes.push_back(control.tabIndex);
        else
            EXPECT_EQ(control.tabIndex, -1);
    }
    std::sort(indexes.begin(), indexes.end());
    for (std::size_t i = 0; i < indexes.size(); ++i)
        EXPECT_EQ(indexes[i], static_cast<int>(i));
}

// Once a label or image has been met the flag stays set, so the order button, label, button fails
// at the last button. Timers may stand anywhere.
TEST_P(Descriptions, LabelsAndImagesStandAfterTheChildWindows)
{
    bool drawnSeen = false;
    for (const ControlDescription &control : window().controls) {
        SCOPED_TRACE(control.name);
        if (control.kind == ControlKind::Timer)
            continue;
        if (drawnOnTheWindow(control.kind))
            drawnSeen = true;
        else
            EXPECT_FALSE(drawnSeen) << "a child window stands below a label or an image";
    }
}

TEST_P(Descriptions, PicturesDecodeAndTextsLoad)
{
    for (const ControlDescription &control : window().controls) {
        SCOPED_TRACE(control.name);
        const bool holdsPicture = control.kind == ControlKind::PictureBox || control.kind == ControlKind::Image;
        // Holds in both directions: a picture control without a picture fails, and so does any
        // other control that names one.
        EXPECT_EQ(control.picture != nullptr, holdsPicture);
        if (control.picture)
            EXPECT_NO_THROW(Picture::load(QString::fromUtf8(control.picture)));
        // A caption is given inline or as an asset, or not at all, but not both ways.
        EXPECT_FALSE(control.caption && control.captionAsset);
        if (control.captionAsset) {
            QFile text(QString::fromUtf8(control.captionAsset));
            // Ends the test for this window at once, as there is nothing to read from a file that
            // did not open.
            ASSERT_TRUE(text.open(QIODevice::ReadOnly));
            EXPECT_FALSE(text.readAll().isEmpty());
        }
    }
}

// Takes the table rows that belong to this window; a window without rows passes. Each row's button
// must be a command button of the window, and its target the name of a known kind.
TEST_P(Descriptions, NavigationButtonsArePresentAndLeadToKnownWindows)
{
    const std::vector<WindowKind> kinds = allWindowKinds();
    for (const NavigationButton &button : navigationButtons()) {
        if (qstrcmp(button.window, window().name) != 0)
            continue;
        SCOPED_TRACE(button.button);
        const ControlDescription *control = find(button.button);
        // Must stop the test on null, because the next check dereferences the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, ControlKind::CommandButton);
        EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(),
                                [&](const WindowKind &k) { return nameOf(k) == QString::fromUtf8(button.target); }));
    }
}

// GoogleTest accepts only ASCII letters, digits and underscores in these names, and each must be
// unique. A new window whose name breaks that rule needs its own case here.
std::string rowName(const ::testing::TestParamInfo<WindowKind> &info)
{
    // Row names are ASCII.
    const QString name = nameOf(info.param);
    if (name == QString::fromUtf8(Program::StartWindow))
        return "MainMenu";
    if (name == QStringLiteral("EVO歷史"))
        return "EVOHistory";
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllWindows, Descriptions, ::testing::ValuesIn(allWindowKinds()), rowName);

TEST(AllWindowKinds, FifteenKindsWithDistinctNamesTheMenuFirst)
{
    const std::vector<WindowKind> kinds = allWindowKinds();
    // Asserted first, since front() needs a list that is not empty.
    ASSERT_EQ(kinds.size(), 15U);
    EXPECT_EQ(nameOf(kinds.front()), QString::fromUtf8(Program::StartWindow));
    QSet<QString> names;
    for (const WindowKind &kind : kinds)
        names.insert(nameOf(kind));
    EXPECT_EQ(names.size(), 15);
}

TEST(AllWindowKinds, TheSevenScrollingPagesCarryTheirBarsAndCornerBox)
{
    int scrolling = 0;
    for (const WindowKind &kind : allWindowKinds()) {
        // A scrolling page is recognized by its bind function, not by its name or controls.
        if (kind.bind != attachScrollingLayout)
            continue;
        ++scrolling;
        SCOPED_TRACE(kind.description.name);
        // A missing control gives an empty optional, which equals no kind, so the comparison fails
        // without a dereference.
        const auto kindOf = [&](const char *name) {
            const auto &controls = kind.description.controls;
            const auto found = std::find_if(controls.begin(), controls.end(),
                                            [&](const ControlDescription &c) { return qstrcmp(c.name, name) == 0; });
            return found == controls.end() ? std::optional<ControlKind>() : found->kind;
        };
        EXPECT_EQ(kindOf("HScroll1"), ControlKind::HScrollBar);
        EXPECT_EQ(kindOf("VScroll1"), ControlKind::VScrollBar);
        EXPECT_EQ(kindOf("Picture1"), ControlKind::PictureBox);
    }
    // Without this count the test would pass even if no kind were bound to the scrolling layout.
    EXPECT_EQ(scrolling, 7);
}

TEST(NavigationTable, TwentyEightButtonsEachOnce)
{
    QSet<QString> seen;
    // The window is part of the key because button names recur from window to window. A repeated
    // pair would leave the set smaller than the table, so the two counts together rule out
    // duplicates.
    for (const NavigationButton &button : navigationButtons())
        seen.insert(QString::fromUtf8(button.window) + QLatin1Char('/') + QString::fromUtf8(button.button));
    EXPECT_EQ(seen.size(), 28);
    EXPECT_EQ(navigationButtons().size(), 28U);
}

} // namespace
