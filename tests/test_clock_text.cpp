#include "clocktext.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

struct ClockCase {
    const char *name;
    const char *locale;
    QTime time;
    const char *expected; // the date, one blank, the time with seconds, written out by hand
};

class ClockTextTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, ShortDateAndTimeWithSecondsInTheLocalesOwnForm)
{
    const ClockCase &row = GetParam();
    const QDateTime when(QDate(2026, 12, 31), row.time);
    EXPECT_EQ(clockDateTime(when, QLocale(QString::fromLatin1(row.locale))), QString::fromUtf8(row.expected));
}

const QTime afternoon(16, 20, 48);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Locales, ClockTextTest,
    ::testing::Values(
        // The day period comes before the hour on a twelve-hour dial, never as a pattern letter.
        ClockCase{"TraditionalChinese", "zh_TW", afternoon, "2026/12/31 下午4:20:48"},
        ClockCase{"TraditionalChineseMorning", "zh_TW", QTime(9, 5, 7), "2026/12/31 上午9:05:07"},
        ClockCase{"TraditionalChineseMidnight", "zh_TW", QTime(0, 0, 0), "2026/12/31 上午12:00:00"},
        // Finnish separates every part of the time with a full stop.
        ClockCase{"Finnish", "fi_FI", afternoon, "31.12.2026 16.20.48"},
        ClockCase{"German", "de_DE", afternoon, "31.12.26 16:20:48"},
        ClockCase{"AmericanEnglish", "en_US", afternoon, "12/31/26 4:20:48 PM"},
        ClockCase{"Japanese", "ja_JP", afternoon, "2026/12/31 16:20:48"},
        ClockCase{"Korean", "ko_KR", afternoon, "26. 12. 31. 오후 4:20:48"},
        // Quoted words of the format stay words.
        ClockCase{"Bulgarian", "bg_BG", afternoon, "31.12.26 г. 16:20:48 ч."},
        // The C locale's short time has its seconds already.
        ClockCase{"C", "C", afternoon, "31 Dec 2026 16:20:48"}),
    cases::ByName());
// clang-format on

} // namespace
