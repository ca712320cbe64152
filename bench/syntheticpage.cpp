/*
 * Builds a window description in memory for a given number of labels. The constructor first picks
 * a grid with roughly as many columns as rows, then makes the names, then the fixed controls and
 * the labels that point at those names. Last it hands the finished list to m_window, which
 * description() returns.
 */
#include "syntheticpage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Twips ClientWidth = 9000;
constexpr Twips ClientHeight = 7000;
// The labels share an area larger than the client area, so both bars show at any count.
constexpr Twips ContentWidth = 10000;
constexpr Twips ContentHeight = 8000;
constexpr Twips Gap = 60;

} // namespace

SyntheticPage::SyntheticPage(int labels)
    : m_window{.name = "Synthetic", .caption = "Synthetic", .clientWidth = ClientWidth,
               .clientHeight = ClientHeight}
{
    // At least four labels go in a row, and the row count rounds up. Ten labels give ceil(3.16) =
    // 4 per row and (10 + 3) / 4 = 3 rows, so the steps are 2500 and 2666 twips.
    const int perRow = std::max(4, static_cast<int>(std::ceil(std::sqrt(labels))));
    const int rows = (labels + perRow - 1) / perRow;
    const Twips columnStep = std::floor(ContentWidth / perRow);
    const Twips rowStep = std::floor(ContentHeight / rows);
    m_names.reserve(labels);
    for (int i = 0; i < labels; ++i)
        m_names.push_back("Label" + std::to_string(i + 1));
    m_controls.push_back({.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 0, .top = 6700,
                          .width = 8700, .height = 255, .tabIndex = 0});
    m_controls.push_back({.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 8700, .top = 0,
                          .width = 255, .height = 6700, .tabIndex = 1});
    m_controls.push_back({.kind = ControlKind::PictureBox, .name = "Picture1", .left = 8700, .top = 6700,
                          .width = 300, .height = 300, .tabIndex = 2});
    for (int i = 0; i < labels; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        // Name and caption point into m_names, so the names must be complete before this loop and
        // stay unchanged after it.
        m_controls.push_back({.kind = ControlKind::Label, .name = m_names[i].c_str(),
                              .left = Gap + column * columnStep, .top = Gap + row * rowStep,
                              .width = columnStep - Gap, .height = rowStep - Gap, .tabIndex = 3 + i,
                              .caption = m_names[i].c_str()});
    }
    m_window.controls = m_controls;
}
