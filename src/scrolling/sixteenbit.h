#pragma once

#include <QtGlobal>

// The page layout keeps design positions and overflows as 16-bit twips, taken from
// single-precision places by rounding to the nearest integer, a value exactly halfway
// going to the even neighbour.

// The nearest integer, halves to even; infinities and NaN come back unchanged.
double roundHalfEven(double value);

// roundHalfEven(value) as a 16-bit integer; a result outside -32768..32767, or NaN, raises
// an overflow run-time error.
qint16 toInt16(double value);
