#pragma once

#include "description.h"

#include <QColor>

// 0x00BBGGRR, or a system colour 0x800000nn taken from the application palette.
QColor toQColor(Colour colour);
