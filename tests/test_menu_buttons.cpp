#include "controls.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

bool textInk(QColor colour) {
    return colour.lightness() < 100;
}

struct CaptionCase {
    const char *name; // the button
    std::size_t lines;
};

class MenuButtonCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

// A caption wider than its button is broken at a blank onto a further line; every line is centred.
TEST_P(MenuButtonCaptionTest, CaptionShowsOnItsLinesCentred) {
    const CaptionCase &row = GetParam();
    auto program = startProgram();
    Window &menu = program->window(QString::fromUtf8(Program::StartWindow));
    QWidget *button = menu.control(QString::fromUtf8(row.name)).widget();
    const QImage image = button->grab().toImage();
    // The bevel and the focus frame stay out of the area searched for text.
    const QRect inside = image.rect().adjusted(5, 5, -5, -5);
    const auto lines = inkBands(image, inside, Qt::Vertical, textInk);
    ASSERT_EQ(lines.size(), row.lines);
    for (const InkBand &line : lines) {
        const QRect band(inside.left(), line.first, inside.width(), line.last - line.first + 1);
        const auto columns = inkBands(image, band, Qt::Horizontal, textInk);
        ASSERT_FALSE(columns.empty());
        const double centre = (columns.front().first + columns.back().last) / 2.0;
        EXPECT_NEAR(centre, (image.width() - 1) / 2.0, 4) << "line at row " << line.first;
    }
    const double middle = (lines.front().first + lines.back().last) / 2.0;
    EXPECT_NEAR(middle, (image.height() - 1) / 2.0, 4) << "the lines together are centred";
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuButtonCaptionTest,
                         ::testing::Values(CaptionCase{"Command9", 2}, CaptionCase{"Command10", 2},
                                           CaptionCase{"Command2", 1}, CaptionCase{"Command8", 1},
                                           CaptionCase{"Command11", 1}, CaptionCase{"Command1", 1}),
                         cases::ByName());

} // namespace
