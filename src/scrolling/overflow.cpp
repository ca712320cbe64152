/*
 * Works out how far a page's content reaches past its client area: overshoot measures one edge,
 * and measureOverflow keeps the largest result on each axis.
 */
#include "overflow.h"

#include "sixteenbit.h"

bool isContentControl(const QString &name, bool isMenu)
{
    return !isMenu && name != QStringLiteral("HScroll1") && name != QStringLiteral("VScroll1") &&
           name != QStringLiteral("Picture1");
}

double overshoot(float place, float size, float clientSpan, float otherBarThickness)
{
    // Place 5000, size 1000, span 5800 and bar 350 give 5000 - 4450 = 550.
    return roundHalfEven(double(place) - (double(clientSpan) - double(size) - double(otherBarThickness)));
}

namespace {

qint16 larger(qint16 current, double candidate)
{
    // Compared while still wide, so a large negative overshoot is dropped before toInt16 could
    // reject it.
    return candidate > current ? toInt16(candidate) : current;
}

} // namespace

Overflow measureOverflow(std::span<const ControlExtent> content, const ClientArea &client)
{
    Overflow overflow;
    for (const ControlExtent &control : content) {
        overflow.x = larger(overflow.x, overshoot(control.left, control.width, client.scaleWidth,
                                                  client.verticalBarWidth));
        overflow.y = larger(overflow.y, overshoot(control.top, control.height, client.scaleHeight,
                                                  client.horizontalBarHeight));
    }
    return overflow;
}
