/*
 * Turns a Colour into a QColor. System colours are looked up in the palette at each call, and an
 * index without a case of its own gets the window background.
 */
#include "colours.h"

#include <QApplication>
#include <QPalette>

QColor toQColor(Colour colour)
{
    if (colour & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (colour & 0xFFu) {
        case 0x05: return palette.color(QPalette::Active, QPalette::Base);
        case 0x08: return palette.color(QPalette::Active, QPalette::Text);
        case 0x0F: return palette.color(QPalette::Active, QPalette::Button);
        case 0x12: return palette.color(QPalette::Active, QPalette::ButtonText);
        default: return palette.color(QPalette::Active, QPalette::Window);
        }
    }
    // Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu);
}
