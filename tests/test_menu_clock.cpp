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

const QString storedClockText = QStringLiteral("》　現在時間系統傳送中  . . .　《");
const QString clockPrefix = QStringLiteral("》　現在時間 . . . ");
const QString clockSuffix = QStringLiteral("　《");

Label &clockLine(Program &program)
{
    return program.window(QString::fromUtf8(Program::StartWindow)).control<Label>(QStringLiteral("Label6"));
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
    const QLocale locale = QLocale::system();
    EXPECT_TRUE(dateTime.startsWith(locale.toString(QDate::currentDate(), QLocale::ShortFormat)))
        << "the user's short date first: " << dateTime.toStdString();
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
    auto &widget = static_cast<LabelWidget &>(*label.widget());
    const auto &lines = widget.layout().lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[0].text.startsWith(clockPrefix));
    EXPECT_GT(lines[1].y + lines[1].height, widget.innerRect().height()) << "the second line is cut off";
    EXPECT_LE(lines[0].width, widget.innerRect().width());
}

} // namespace
