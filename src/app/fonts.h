#pragma once

#include "description.h"

#include <QFont>

// The face that stored fonts name; served by a Kai face installed with the program.
inline constexpr const char *KaiFaceName = "標楷體";

// Maps 標楷體 to the installed Kai face and sets a window font that shows Traditional Chinese.
void installProgramFonts();

// A stored font at whole pixels for the given logical dpi (12 pt is 16 px at 96 dpi).
QFont storedFont(const FontDescription &font, double logicalDpi);
int fontPixelSize(double points, double logicalDpi);
