#include "clocktext.h"
#include "controls.h"
#include "program.h"
#include "support.h"
#include "widgets.h"
#include "window.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using cases::PrintTo;

const QString storedClockText = QStringLiteral("》　現在時間系統傳送中  . . .　《");
const QString clockPrefix = QStringLiteral("》　現在時間 . . . ");
const QString clockSuffix = QStringLiteral("　《");

Label &clockLine(Program &program)
{
    return program.window(QString::fromUtf8(Program::StartWindow)).control<Label>(QStringLiteral("Label6"));
}

LabelWidget &clockLineWidget(Program &program)
{
    return static_cast<LabelWidget &>(*clockLine(program).widget());
}

// The whole of text on the clock line's one visible line, at the label's stored size.
::testing::AssertionResult liesOnTheVisibleLine(Program &program, const QString &text)
{
    clockLine(program).setCaption(text);
    const LabelWidget &widget = clockLineWidget(program);
    const auto &lines = widget.layout().lines();
    const QRect inner = widget.innerRect();
    if (lines.size() > 1)
        return ::testing::AssertionFailure() << lines.size() << " lines, the second starting at \""
                                             << lines[1].text.toStdString() << "\"";
    if (lines.empty() || lines[0].text != text)
        return ::testing::AssertionFailure() << "the line is not the whole text";
    if (lines[0].width > inner.width() || lines[0].y + lines[0].height > inner.height())
        return ::testing::AssertionFailure() << "a line of " << lines[0].width << " x " << lines[0].height
                                             << " px in " << inner.width() << " x " << inner.height();
    return ::testing::AssertionSuccess();
}

// Seconds of the day of the time with seconds in text, on a twelve-hour dial.
int secondsOnTheDial(const QString &text)
{
    const auto match = QRegularExpression(QStringLiteral("(\\d{1,2}):(\\d{2}):(\\d{2})")).match(text);
    if (!match.hasMatch())
        return -1;
    return (match.captured(1).toInt() % 12) * 3600 + match.captured(2).toInt() * 60 +
           match.captured(3).toInt();
}

TEST(MenuClock, TickWritesPrefixCurrentDateAndTimeAndSuffix)
{
    auto program = startProgram();
    Label &label = clockLine(*program);
    EXPECT_EQ(label.caption(), storedClockText) << "the stored text until the first tick";
    EXPECT_EQ(storedClockText.size(), 20);
    EXPECT_EQ(clockPrefix.size(), 13);

    auto &timer =
        program->window(QString::fromUtf8(Program::StartWindow)).control<Timer>(QStringLiteral("Timer1"));
    EXPECT_EQ(timer.interval(), 1000);
    timer.tick();
    const QString caption = label.caption();
    ASSERT_TRUE(caption.startsWith(clockPrefix)) << caption.toStdString();
    ASSERT_TRUE(caption.endsWith(clockSuffix)) << caption.toStdString();
    const QString dateTime =
        caption.mid(clockPrefix.size(), caption.size() - clockPrefix.size() - clockSuffix.size());
    // Every locale's short date has at least the year's last two digits; the date's form in each
    // locale is checked by the clock text's own table.
    EXPECT_TRUE(dateTime.contains(QString::number(QDate::currentDate().year() % 100).rightJustified(2, u'0')))
        << "the current year: " << dateTime.toStdString();
    const QTime now = QTime::currentTime();
    const int shown = secondsOnTheDial(dateTime);
    ASSERT_GE(shown, 0) << "a time with seconds: " << dateTime.toStdString();
    const int apart = std::abs(shown - secondsOnTheDial(now.toString(QStringLiteral("HH:mm:ss"))));
    EXPECT_LE(std::min(apart, 12 * 3600 - apart), 2) << "the current time: " << dateTime.toStdString();
    EXPECT_FALSE(dateTime.contains(QDateTime::currentDateTime().timeZoneAbbreviation())) << "no time zone";
    EXPECT_FALSE(dateTime.endsWith(QLatin1Char(' ')));
}

TEST(MenuClock, TimerRewritesTheClockLineWhileTheMenuIsHidden)
{
    auto program = startProgram();
    Window &menu = program->window(QString::fromUtf8(Program::StartWindow));
    Label &label = clockLine(*program);
    menu.hideWindow();
    ASSERT_TRUE(waitFor([&] { return label.caption() != storedClockText; }, 3000));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(label.caption().startsWith(clockPrefix));
    const QString first = label.caption();
    ASSERT_TRUE(waitFor([&] { return label.caption() != first; }, 3000)) << "a new text every second";
}

// The clock line is 3855 x 255 twips: a text wider than it goes on a second line that the bottom edge cuts.
TEST(MenuClock, ClockTextWiderThanTheLineBreaksOntoACutOffSecondLine)
{
    auto program = startProgram();
    Label &label = clockLine(*program);
    label.setCaption(clockPrefix + QStringLiteral("2026/12/31 下午 11:59:59 一二三四五六七八九十") +
                     clockSuffix);
    const LabelWidget &widget = clockLineWidget(*program);
    const auto &lines = widget.layout().lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[0].text.startsWith(clockPrefix));
    EXPECT_GT(lines[1].y + lines[1].height, widget.innerRect().height()) << "the second line is cut off";
    EXPECT_LE(lines[0].width, widget.innerRect().width());
}

struct WidestClockCase {
    const char *name;
    const char *locale;
    const char *expected; // the date-time written out by hand
};

class WidestClockTextTest : public ::testing::TestWithParam<WidestClockCase> {};

// A clock text as wide as it gets, with two-digit day, month and hour (28 December at 23:58:59,
// 11:58:59 on a twelve-hour dial), lies whole on the clock line, the closing mark included, in
// each locale's own form.
TEST_P(WidestClockTextTest, WholeClockLineFitsOnTheLabelsOneLine)
{
    const WidestClockCase &row = GetParam();
    const QString dateTime =
        clockDateTime(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 59)), QLocale(QString::fromLatin1(row.locale)));
    ASSERT_EQ(dateTime, QString::fromUtf8(row.expected));
    auto program = startProgram();
    EXPECT_TRUE(liesOnTheVisibleLine(*program, clockPrefix + dateTime + clockSuffix));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Locales, WidestClockTextTest,
    ::testing::Values(
        WidestClockCase{"TraditionalChineseTaiwan", "zh_TW", "2026/12/28 下午11:58:59"},
        WidestClockCase{"TraditionalChineseHongKong", "zh_HK", "28/12/2026 下午11:58:59"},
        WidestClockCase{"AmericanEnglish", "en_US", "12/28/26 11:58:59 PM"},
        WidestClockCase{"C", "C", "28 Dec 2026 23:58:59"},
        WidestClockCase{"German", "de_DE", "28.12.26 23:58:59"},
        WidestClockCase{"Finnish", "fi_FI", "28.12.2026 23.58.59"},
        WidestClockCase{"Japanese", "ja_JP", "2026/12/28 23:58:59"}),
    cases::ByName());
// clang-format on

TEST(MenuClock, StoredTextLiesOnTheVisibleLine)
{
    auto program = startProgram();
    EXPECT_TRUE(liesOnTheVisibleLine(*program, storedClockText));
}

// On a Traditional Chinese desktop (LANG=zh_TW.UTF-8, the program's readers' own) the clock line
// reads like "2026/12/31 下午4:20:48": the date, then the day period on a twelve-hour dial.
// CTest runs this in that locale; it says nothing in any other.
TEST(MenuClockInTheUsersLocale, TraditionalChineseDesktop)
{
    if (QLocale::system().name() != QLatin1String("zh_TW"))
        GTEST_SKIP() << "the desktop's locale is " << QLocale::system().name().toStdString();
    auto program = startProgram();
    const QDateTime before = QDateTime::currentDateTime();
    program->window(QString::fromUtf8(Program::StartWindow)).control<Timer>(QStringLiteral("Timer1")).tick();
    const QString caption = clockLine(*program).caption();
    const auto &lines = clockLineWidget(*program).layout().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text, caption) << "the seconds and the closing mark on the visible line";

    static const QRegularExpression form(QString::fromUtf8("^》　現在時間 \\. \\. \\. "
                                                          "(\\d{4})/(\\d{1,2})/(\\d{1,2}) "
                                                          "(上午|下午)(\\d{1,2}):(\\d{2}):(\\d{2})　《$"));
    const QRegularExpressionMatch match = form.match(caption);
    ASSERT_TRUE(match.hasMatch()) << caption.toStdString();
    const int hour = match.captured(5).toInt();
    ASSERT_TRUE(hour >= 1 && hour <= 12) << "a twelve-hour dial: " << caption.toStdString();
    const bool afternoon = match.captured(4) == QString::fromUtf8("下午");
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(hour % 12 + (afternoon ? 12 : 0), match.captured(6).toInt(), match.captured(7).toInt());
    const QDateTime shown(date, time);
    const qint64 apart = before.secsTo(shown);
    EXPECT_TRUE(apart >= -1 && apart <= 2) << "the current date and time: " << caption.toStdString();
}

} // namespace
