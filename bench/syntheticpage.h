#pragma once

#include "description.h"

#include <string>
#include <vector>

// A scrolling page made up for measuring how the layout grows: HScroll1, VScroll1 and
// Picture1, then labels in rows that reach past the client area on both axes.
class SyntheticPage {
public:
    explicit SyntheticPage(int labels);
    const WindowDescription &description() const { return m_window; }

private:
    std::vector<std::string> m_names;
    std::vector<ControlDescription> m_controls;
    WindowDescription m_window;
};
