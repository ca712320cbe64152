/*
 * Checks the conversation that leads out of the program: a question box, then a goodbye or
 * thank-you box, for a click, the Enter key and the title bar's close button. Each row lists the
 * answers to give and the boxes expected in turn. The answers and the end handler must be in place
 * before the trigger, because the boxes have come and gone by the time it returns. What the
 * answerer saw is then compared box by box, along with whether the program was told to end.
 */
#include "controls.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <QApplication>
#include <QCloseEvent>

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

// The last value is the default button, which is why pressing Enter on the question counts as Yes.
const SeenMessageBox questionBox{QStringLiteral("要離開?"), QStringLiteral("謝謝您ㄉ光臨"),
                                 QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
const SeenMessageBox goodbyeBox{QStringLiteral("再會囉~下次見"), QStringLiteral("結束"), QMessageBox::NoIcon,
                                QMessageBox::Ok};
const SeenMessageBox thankYouBox{QStringLiteral("感謝您~請繼續參考"), QStringLiteral("返回"),
                                 QMessageBox::NoIcon, QMessageBox::Ok};

enum class Trigger { Click, Enter, TitleBarClose };

struct ExitCase {
    const char *name;
    Trigger trigger;
    std::vector<QMessageBox::StandardButton> answers; // NoButton: Escape
    // One entry for each answer, so a question that stays open is listed again: Escape, Yes, Ok
    // gives the question twice and then the goodbye box.
    std::vector<SeenMessageBox> boxes;
    bool ends;
};

class ConfirmExitTest : public ::testing::TestWithParam<ExitCase> {};

// The question box, then the goodbye box and the end on Yes, or the thank-you box and the
// menu again on No; the title bar's close button asks the same. Escape and the question's own
// close button leave the question open; the boxes with OK close by any of them.
TEST_P(ConfirmExitTest, AnswerDecidesBetweenEndingAndGoingOn)
{
    const ExitCase &row = GetParam();
    auto program = startProgram();
    Window &menu = program->window(QString::fromUtf8(Program::StartWindow));
    // The Enter row presses its key without naming a window, so the menu has to be the active one
    // first.
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &menu; }));
    bool ended = false;
    // The handler only notes the end in a flag, which lets the test go on and check when it came.
    program->setEndHandler([&] { ended = true; });
    std::vector<bool> endedWhileOpen;
    // These pointers are only compared and never followed, so it does not matter whether a box
    // still exists afterwards.
    std::vector<const QMessageBox *> opened;

    MessageBoxAnswerer answerer(row.answers);
    answerer.setInspector([&](QMessageBox &box) {
        // Notes the flag as it stands while this box is open; an end that came too early would
        // leave a true here.
        endedWhileOpen.push_back(ended);
        opened.push_back(&box);
    });
    switch (row.trigger) {
    case Trigger::Click:
        menu.control<CommandButton>(QStringLiteral("Command2")).click();
        break;
    case Trigger::Enter:
        pressKey(Qt::Key_Return);
        break;
    case Trigger::TitleBarClose: {
        // Sent by hand so that the event can be read afterwards. A close event starts out
        // accepted, so finding it not accepted shows that the menu refused it.
        QCloseEvent close;
        QApplication::sendEvent(&menu, &close);
        EXPECT_FALSE(close.isAccepted()) << "the menu never closes itself";
        break;
    }
    }

    EXPECT_TRUE(answerer.allAnswered());
    ASSERT_EQ(answerer.seen().size(), row.boxes.size());
    for (std::size_t i = 0; i < row.boxes.size(); ++i) {
        const SeenMessageBox &seen = answerer.seen()[i];
        const SeenMessageBox &expected = row.boxes[i];
        EXPECT_EQ(seen.text, expected.text) << "box " << i;
        EXPECT_EQ(seen.title, expected.title) << "box " << i;
        EXPECT_EQ(seen.icon, expected.icon) << "box " << i;
        EXPECT_EQ(seen.buttons, expected.buttons) << "box " << i;
        // The default button is compared only where the expected box names one, as questionBox
        // does with Yes.
        if (expected.defaultButton != QMessageBox::NoButton)
            EXPECT_EQ(seen.defaultButton, expected.defaultButton) << "box " << i;
        // The same text twice in a row means the question was not answered, and it must then be
        // the same box rather than a new one.
        if (i > 0 && seen.text == answerer.seen()[i - 1].text)
            EXPECT_EQ(opened[i], opened[i - 1]) << "box " << i << " is the same box, still open";
    }
    // Compares the length too, so there must be exactly one false for each expected box.
    EXPECT_EQ(endedWhileOpen, std::vector<bool>(row.boxes.size(), false))
        << "the end comes after the last box";
    EXPECT_EQ(ended, row.ends);
    if (!row.ends) {
        EXPECT_TRUE(menu.isVisible());
        // After No the menu must also become active again, not merely stay visible.
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &menu; }));
    }
}

// Short names for the table below. NoButton means Escape only among the answers; as an expected
// default button it means that none is checked.
constexpr auto Escape = QMessageBox::NoButton;
constexpr auto Yes = QMessageBox::Yes;
constexpr auto No = QMessageBox::No;
constexpr auto Ok = QMessageBox::Ok;

INSTANTIATE_TEST_SUITE_P(
    Answers, ConfirmExitTest,
    ::testing::Values(
        ExitCase{"ClickYes", Trigger::Click, {Yes, Ok}, {questionBox, goodbyeBox}, true},
        ExitCase{"ClickNo", Trigger::Click, {No, Ok}, {questionBox, thankYouBox}, false},
        ExitCase{"ClickEnterIsYes", Trigger::Click, {PressEnter, Ok}, {questionBox, goodbyeBox}, true},
        ExitCase{"ClickTitleBarCloseKeepsTheQuestion", Trigger::Click, {CloseByTitleBar, No, Ok},
                 {questionBox, questionBox, thankYouBox}, false},
        ExitCase{"ClickEscapeKeepsTheQuestion", Trigger::Click, {Escape, Yes, Ok},
                 {questionBox, questionBox, goodbyeBox}, true},
        ExitCase{"EscapeAndCloseThenEnterIsYes", Trigger::Click, {Escape, CloseByTitleBar, PressEnter, Ok},
                 {questionBox, questionBox, questionBox, goodbyeBox}, true},
        ExitCase{"EscapeClosesTheThankYouBox", Trigger::Click, {No, Escape}, {questionBox, thankYouBox}, false},
        ExitCase{"TitleBarCloseClosesTheGoodbyeBox", Trigger::Click, {Yes, CloseByTitleBar},
                 {questionBox, goodbyeBox}, true},
        ExitCase{"EnterThenEnterEnds", Trigger::Enter, {PressEnter, Ok}, {questionBox, goodbyeBox}, true},
        ExitCase{"TitleBarCloseYes", Trigger::TitleBarClose, {Yes, Ok}, {questionBox, goodbyeBox}, true},
        ExitCase{"TitleBarCloseNo", Trigger::TitleBarClose, {No, Ok}, {questionBox, thankYouBox}, false}),
    cases::ByName());

} // namespace
