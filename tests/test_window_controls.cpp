/*
 * Checks how a window holds, finds and stacks its controls. The first tests start the whole
 * program and read its start window, covering enumeration order and lookups that must fail. The
 * others build small windows from constant tables, show them, and ask which control lies at a
 * point where two overlap, through childAt and, in the parameterised test, through a grabbed image
 * as well. Points are written in twips and divided by the window's twips per pixel before use.
 */
#include "controls.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cases::PrintTo;

TEST(WindowControls, MenuEnumeratesItsFourteenControlsInStoredOrderOnEveryPass)
{
    // This order is neither alphabetical nor numeric, so a container that sorted its controls by
    // name would fail the comparison.
    const QStringList stored = {
        QStringLiteral("Command11"), QStringLiteral("Command10"), QStringLiteral("Command9"),
        QStringLiteral("Timer1"),    QStringLiteral("Command8"),  QStringLiteral("Command7"),
        QStringLiteral("Command1"),  QStringLiteral("Command6"),  QStringLiteral("Command5"),
        QStringLiteral("Command4"),  QStringLiteral("Command3"),  QStringLiteral("Command2"),
        QStringLiteral("Label6"),    QStringLiteral("Label1")};
    auto program = startProgram();
    Window &menu = program->window(QString::fromUtf8(Program::StartWindow));
    EXPECT_EQ(menu.count(), 14);
    // Calls controls() afresh each time, so the second comparison sees any reordering caused by
    // the calls in between.
    auto enumerate = [&] {
        QStringList names;
        for (Control *control : menu.controls())
            names << control->name();
        return names;
    };
    EXPECT_EQ(enumerate(), stored);
    // Changing places, visibility and stacking leaves the enumeration alone.
    menu.control(QStringLiteral("Command2")).zOrderTop();
    menu.control(QStringLiteral("Command3")).setVisible(false);
    menu.control(QStringLiteral("Label6")).move(0, 0);
    EXPECT_EQ(enumerate(), stored);
    // Pointers are compared, not names: a lookup by name must return the very object that the
    // enumeration holds.
    for (Control *control : menu.controls())
        EXPECT_EQ(&menu.control(control->name()), control);
    // Index 3 is Timer1 in the stored order. Code that walks controls() must therefore expect a
    // null widget() for some of them.
    EXPECT_FALSE(menu.controls()[3]->widget()) << "the timer is not drawn";
}

TEST(WindowControls, UnknownControlNameAndWrongKindRaiseRuntimeErrors)
{
    auto program = startProgram();
    Window &menu = program->window(QString::fromUtf8(Program::StartWindow));
    EXPECT_THROW(menu.control(QStringLiteral("Command12")), RuntimeError);
    // Differs from the existing Command2 in the case of one letter, so the lookup has to be
    // case-sensitive.
    EXPECT_THROW(menu.control(QStringLiteral("command2")), RuntimeError);
    // The name exists, but the typed lookup must also reject a control of another kind instead of
    // returning a wrongly cast reference.
    EXPECT_THROW(menu.control<ScrollBar>(QStringLiteral("Command2")), RuntimeError);
}

constexpr Colour Green = 0x0000FF00;

// A green label and a picture box overlapping a button; which lies on top depends on
// the kinds and on the stored order.
const ControlDescription labelAfterButton[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 600, .top = 600, .width = 1500,
     .height = 600, .tabIndex = 0, .caption = "按鈕"},
    {.kind = ControlKind::Label, .name = "Label1", .left = 300, .top = 300, .width = 1500, .height = 600,
     .tabIndex = 1, .caption = "", .backColor = Green},
};
// The same two controls in the opposite order. Both rows expect the button on top, so a label lies
// below a button whichever of them is stored first.
const ControlDescription labelBeforeButton[] = {
    {.kind = ControlKind::Label, .name = "Label1", .left = 300, .top = 300, .width = 1500, .height = 600,
     .tabIndex = 1, .caption = "", .backColor = Green},
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 600, .top = 600, .width = 1500,
     .height = 600, .tabIndex = 0, .caption = "按鈕"},
};
// Between two buttons the stored order decides, and the earlier one, Command2, is expected on top.
const ControlDescription twoButtons[] = {
    {.kind = ControlKind::CommandButton, .name = "Command2", .left = 300, .top = 300, .width = 1500,
     .height = 600, .tabIndex = 0, .caption = "上"},
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 600, .top = 600, .width = 1500,
     .height = 600, .tabIndex = 1, .caption = "下"},
};
const ControlDescription buttonOverPictureBox[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 600, .top = 600, .width = 1500,
     .height = 600, .tabIndex = 0, .caption = "按鈕"},
    {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 300, .top = 300, .width = 1500,
     .height = 600, .tabIndex = 1, .backColor = Green},
};

struct StackingCase {
    const char *name;
    std::span<const ControlDescription> controls;
    const char *onTop;    // at the overlap
    bool labelShowsGreen; // the green of the lower control shows at the overlap
};

class StackingTest : public ::testing::TestWithParam<StackingCase> {};

TEST_P(StackingTest, OverlapShowsTheControlOnTop)
{
    const StackingCase &row = GetParam();
    const WindowDescription description{.name = "Stacking", .caption = "Stacking", .clientWidth = 3000,
                                        .clientHeight = 2000, .controls = row.controls};
    Window window(description);
    window.show();
    const double tpp = window.twipsPerPixel();
    // The point (1200, 750) lies inside both controls: one spans 300 to 1800 by 300 to 900, the
    // other 600 to 2100 by 600 to 1200. At 15 twips per pixel it is pixel (80, 50).
    const QPoint overlap(static_cast<int>(1200 / tpp), static_cast<int>(750 / tpp));
    // The second control begins at 600 on both axes, so (450, 450) belongs to the control placed
    // at 300 alone.
    const QPoint lowerOnly(static_cast<int>(450 / tpp), static_cast<int>(450 / tpp));

    QWidget *top = window.control(QString::fromUtf8(row.onTop)).widget();
    EXPECT_EQ(window.childAt(overlap), top);
    const QImage image = window.grab().toImage();
    EXPECT_NE(image.pixelColor(overlap), QColor(Qt::green)) << "the lower control does not show through";
    // Sampled outside the overlap, this shows that the green control is really drawn. With two
    // buttons nothing is green, hence the false in that row.
    EXPECT_EQ(image.pixelColor(lowerOnly) == QColor(Qt::green), row.labelShowsGreen);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StackingTest,
    ::testing::Values(StackingCase{"LabelStoredAfterButton", labelAfterButton, "Command1", true},
                      StackingCase{"LabelStoredBeforeButton", labelBeforeButton, "Command1", true},
                      StackingCase{"FirstOfTwoButtons", twoButtons, "Command2", false},
                      StackingCase{"ButtonOverPictureBox", buttonOverPictureBox, "Command1", true}),
    cases::ByName());

TEST(WindowControls, ZOrderBringsAPictureBoxAboveTheButtonOverIt)
{
    const WindowDescription description{.name = "Stacking", .caption = "Stacking", .clientWidth = 3000,
                                        .clientHeight = 2000, .controls = buttonOverPictureBox};
    Window window(description);
    window.show();
    const QPoint overlap(static_cast<int>(1200 / window.twipsPerPixel()),
                         static_cast<int>(750 / window.twipsPerPixel()));
    Control &picture = window.control(QStringLiteral("Picture1"));
    // The ButtonOverPictureBox row finds the button on top at this same point with the same table,
    // so the different result below comes from this call.
    picture.zOrderTop();
    EXPECT_EQ(window.childAt(overlap), picture.widget());
}

} // namespace
