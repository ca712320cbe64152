#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

// Whether a control scrolls with the page: everything but a menu item and the page's own two
// bars and corner box, whose names are compared exactly, letter case included.
bool isContentControl(const QString &name, bool isMenu);

// A content control's place and size in the window's user coordinates, twips.
struct ControlExtent {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The client area and the bars' thickness as the bars report it, twips.
struct ClientArea {
    float scaleWidth = 0;
    float scaleHeight = 0;
    float verticalBarWidth = 0;
    float horizontalBarHeight = 0;
};

struct Overflow {
    qint16 x = 0;
    qint16 y = 0;
};

// How far an edge (place + size) passes the client span less the other bar's thickness,
// rounded half to even and kept wide, so that a huge window gives a large negative value
// instead of an overflow.
double overshoot(float place, float size, float clientSpan, float otherBarThickness);

// The largest overshoot of any content control on each axis, at least 0. An overflow
// above 32767 twips cannot become a bar's range and raises an overflow run-time error.
Overflow measureOverflow(std::span<const ControlExtent> content, const ClientArea &client);
