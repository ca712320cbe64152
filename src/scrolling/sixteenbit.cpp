/*
 * Rounds doubles half to even and narrows them to 16 bits, throwing when the result does not fit.
 */
#include "sixteenbit.h"

#include "runtimeerror.h"

#include <cmath>

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    // Both 1.5 and 2.5 give 2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

qint16 toInt16(double value)
{
    const double rounded = roundHalfEven(value);
    // Written as a negation so that NaN, which fails both comparisons, throws too.
    if (!(rounded >= -32768 && rounded <= 32767))
        throw RuntimeError::overflow();
    return static_cast<qint16>(rounded);
}
