/*
 * Checks what a window does once it is on the screen: where the focus starts and travels, which
 * keys press a button, when Resize is raised, and how border and button settings reach the Qt
 * window. The focus and resize tests share one window with a control of each drawn kind. Tests
 * that press keys first wait until the window is active, because key input depends on the focus.
 * The settings test runs the same checks over several descriptions.
 */
#include "controls.h"
#include "support.h"
#include "window.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

// The stored order differs from the tab order on purpose of the checks: by tabIndex it runs
// Label1, Command1, Picture1, HScroll1, VScroll1, and Image1 has no index.
const ControlDescription mixedControls[] = {
    {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 120, .top = 120, .width = 1500,
     .height = 900, .tabIndex = 2},
    {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 0, .top = 2745, .width = 4245,
     .height = 255, .tabIndex = 3},
    {.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 4245, .top = 0, .width = 255,
     .height = 2745, .tabIndex = 4},
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 2000, .top = 120, .width = 1500,
     .height = 495, .tabIndex = 1, .caption = "回主題單"},
    {.kind = ControlKind::Label, .name = "Label1", .left = 120, .top = 1200, .width = 3000, .height = 495,
     .tabIndex = 0, .caption = "標題"},
    {.kind = ControlKind::Image, .name = "Image1", .left = 120, .top = 1800, .width = 450, .height = 450},
};

const WindowDescription mixedWindow{.name = "Mixed", .caption = "Mixed", .clientWidth = 4500,
                                    .clientHeight = 3000, .controls = mixedControls};

// The null check matters when nothing has the focus: a control without a widget would otherwise
// equal the null focus widget and be reported by name.
QString focusedName(const Window &window)
{
    for (Control *control : window.controls())
        if (control->widget() && control->widget() == QApplication::focusWidget())
            return control->name();
    return QStringLiteral("(none)");
}

TEST(WindowShow, FocusGoesByTabIndexToVisibleButtonsPictureBoxesAndScrollBars)
{
    Window window(mixedWindow);
    window.control(QStringLiteral("VScroll1")).setVisible(false);
    window.showWindow();
    // Activation comes from the window system some time after showing. Going on without it would
    // send the keys while no control has the focus.
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; }));
    EXPECT_EQ(focusedName(window), QStringLiteral("Command1")) << "the label at 0 cannot take the focus";
    QStringList forward;
    for (int i = 0; i < 4; ++i) {
        pressKey(Qt::Key_Tab);
        forward << focusedName(window);
    }
    // Four presses go once round and one further. After HScroll1 comes Command1 again, because
    // VScroll1 is hidden and the label is passed over.
    EXPECT_EQ(forward, (QStringList{QStringLiteral("Picture1"), QStringLiteral("HScroll1"),
                                    QStringLiteral("Command1"), QStringLiteral("Picture1")}));
    window.control(QStringLiteral("VScroll1")).setVisible(true);
    // From Picture1 the first step back reaches Command1. The second wraps round to the end of the
    // order, which is VScroll1 now that it is visible.
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(window), QStringLiteral("VScroll1")) << "a bar shown again takes its place";
}

TEST(WindowShow, FirstFocusSkipsAHiddenControl)
{
    Window window(mixedWindow);
    window.control(QStringLiteral("Command1")).setVisible(false);
    // The window has not been shown, so no widget is visible on the screen yet. The choice must
    // therefore rest on each control's own setting: index 0 is a label, index 1 is hidden, and
    // index 2 is Picture1.
    EXPECT_EQ(window.firstFocusControl(), &window.control(QStringLiteral("Picture1")));
}

TEST(WindowShow, EnterPressesNoButtonWithoutTheFocusAndEscapePressesNone)
{
    Window window(mixedWindow);
    int clicks = 0;
    window.control<CommandButton>(QStringLiteral("Command1")).setClickHandler([&] { ++clicks; });
    window.showWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; }));
    // Both of these can take the focus without being buttons, so a window that treated Command1 as
    // its default button would count clicks here.
    for (const char *focus : {"Picture1", "HScroll1"}) {
        window.control(QString::fromUtf8(focus)).widget()->setFocus();
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Enter, Qt::KeypadModifier);
    }
    // Escape is pressed with the button itself focused, the place where it could most easily be
    // taken for a press.
    window.control(QStringLiteral("Command1")).widget()->setFocus();
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(clicks, 0);
    // Shows that the handler is connected and the keys arrive; without this the zero above would
    // prove nothing.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

// What the window reads inside its Resize handler. The visible flag has to be taken there, since
// by the time the test looks the window is already showing.
struct Resized {
    bool visible;
    Twips width;
    Twips height;
    bool operator==(const Resized &) const = default;
};

void PrintTo(const Resized &event, std::ostream *out)
{
    *out << "Resize(" << (event.visible ? "visible" : "hidden") << ", " << event.width << " x "
         << event.height << ")";
}

// Resize comes on the first showing before the window is visible, then at every change of the
// client size, whether set in twips or dragged to a pixel size; never for the same size again.
TEST(WindowShow, ResizeOnFirstShowingBeforeVisibleAndOnEverySizeChange)
{
    Window window(mixedWindow);
    std::vector<Resized> events;
    window.setResizeHandler([&] {
        events.push_back({window.isVisible(), window.scaleWidth(), window.scaleHeight()});
    });
    window.showWindow();
    // A single event with visible false: the handler can arrange the controls before the user sees
    // the window.
    EXPECT_EQ(events, (std::vector<Resized>{{false, 4500, 3000}}));
    EXPECT_TRUE(window.isVisible());

    events.clear();
    window.resizeClient(3000, 2010);
    // The same size again must raise nothing, and neither may hiding and showing the window below.
    window.resizeClient(3000, 2010);
    // Stands for a user dragging the frame, as it sets pixels and goes round resizeClient. At 15
    // twips per pixel it gives 3000 by 1500, so the height alone changes.
    window.resize(200, 100);
    window.hideWindow();
    window.showWindow();
    // Lets any resize events still waiting in Qt's queue arrive, so a late duplicate would show up
    // in the list.
    QApplication::processEvents();
    const double tpp = window.twipsPerPixel();
    EXPECT_EQ(events, (std::vector<Resized>{{true, 3000, 2010}, {true, 200 * tpp, 100 * tpp}}));
}

struct SettingsCase {
    const char *name;
    BorderStyle border;
    bool minButton;
    bool maxButton;
    bool showInTaskbar;
};

class WindowSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(WindowSettingsTest, FrameButtonsAndTaskBarFollowTheDescription)
{
    const SettingsCase &row = GetParam();
    const WindowDescription description{.name = "Settings", .caption = "Form1", .clientWidth = 4500,
                                        .clientHeight = 3000, .borderStyle = row.border,
                                        .minButton = row.minButton, .maxButton = row.maxButton,
                                        .showInTaskbar = row.showInTaskbar, .controls = mixedControls};
    Window window(description);
    window.showWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Form1"));
    const Qt::WindowFlags flags = window.windowFlags();
    // Without this flag Qt chooses the title bar buttons itself, and the test counts both as
    // present. With it, the separate button hints decide.
    const bool customised = flags.testFlag(Qt::CustomizeWindowHint);
    EXPECT_EQ(!customised || flags.testFlag(Qt::WindowMinimizeButtonHint), row.minButton);
    EXPECT_EQ(!customised || flags.testFlag(Qt::WindowMaximizeButtonHint), row.maxButton);
    // Qt's tool windows are the kind that desktops usually leave out of the task bar, so that
    // window type must appear exactly when the description asks for no entry.
    EXPECT_EQ(window.windowType() == Qt::Tool, !row.showInTaskbar);
    // Here 15 twips per pixel is taken as given, which makes the client 300 by 200 pixels.
    const QSize client(4500 / 15, 3000 / 15);
    EXPECT_EQ(window.size(), client);
    const bool fixed = row.border == BorderStyle::FixedDialog;
    // A fixed dialog is held in place by equal minimum and maximum sizes, while for a sizable
    // window at least one of the two has to differ.
    EXPECT_EQ(window.minimumSize() == client && window.maximumSize() == client, fixed);
    window.resizeClient(3000, 1500);
    // The fixed dialog keeps its 4500 twips even when the program itself asks for 3000, and it
    // does so without raising an error.
    EXPECT_EQ(window.scaleWidth(), fixed ? 4500 : 3000);
}

// The minimise and maximise buttons are each switched off alone in one row, so a setting that
// wrongly affected both would be caught.
INSTANTIATE_TEST_SUITE_P(
    Frames, WindowSettingsTest,
    ::testing::Values(SettingsCase{"Sizable", BorderStyle::Sizable, true, true, true},
                      SettingsCase{"FixedDialogWithoutButtonsOrTaskBar", BorderStyle::FixedDialog, false,
                                   false, false},
                      SettingsCase{"NoMinimise", BorderStyle::Sizable, false, true, true},
                      SettingsCase{"NoMaximise", BorderStyle::Sizable, true, false, true}),
    cases::ByName());

} // namespace
