/*
 * Keeps a control's place and size in twips and carries them over to its Qt widget. Places are
 * stored relative to the client area, while left(), top() and move() add or subtract the window's
 * scale origin, so a changed origin alters what is reported but not what is stored. Changes of
 * place or size end in updateGeometry(). The base constructor cannot call it, because widget() is
 * still pure virtual there, so derived constructors do so once their widget exists.
 */
#include "control.h"

#include "runtimeerror.h"
#include "window.h"

#include <QWidget>

#include <cmath>

namespace {

void requireSize(Twips value, const QString &name)
{
    // The negated comparison refuses NaN as well as negative sizes.
    if (!(value >= 0))
        throw RuntimeError::invalidPropertyValue(name);
}

} // namespace

Control::Control(Window &window, const ControlDescription &description)
    : m_window(window), m_kind(description.kind), m_name(QString::fromUtf8(description.name)),
      m_tabIndex(description.tabIndex), m_left(description.left), m_top(description.top),
      m_width(description.width), m_height(description.height)
{
}

Control::~Control() = default;

bool Control::takesFocus() const
{
    switch (m_kind) {
    case ControlKind::CommandButton:
    case ControlKind::PictureBox:
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: return true;
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Timer: break;
    }
    return false;
}

Twips Control::left() const
{
    return m_left + m_window.scaleLeft();
}

Twips Control::top() const
{
    return m_top + m_window.scaleTop();
}

void Control::setWidth(Twips width)
{
    requireSize(width, m_name + QStringLiteral(".Width"));
    m_width = width;
    updateGeometry();
}

void Control::setHeight(Twips height)
{
    requireSize(height, m_name + QStringLiteral(".Height"));
    m_height = height;
    updateGeometry();
}

void Control::move(Twips left, Twips top, std::optional<Twips> width, std::optional<Twips> height)
{
    // Both sizes are checked before anything is stored, so a refused move leaves the control as it
    // was.
    if (width)
        requireSize(*width, m_name + QStringLiteral(".Width"));
    if (height)
        requireSize(*height, m_name + QStringLiteral(".Height"));
    // With ScaleLeft at 500, move(600, ...) stores 100 and left() gives 600 again.
    m_left = left - m_window.scaleLeft();
    m_top = top - m_window.scaleTop();
    if (width)
        m_width = *width;
    if (height)
        m_height = *height;
    updateGeometry();
}

void Control::zOrderTop()
{
    if (QWidget *w = widget())
        w->raise();
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    if (QWidget *w = widget())
        w->setVisible(visible);
}

void Control::updateGeometry()
{
    QWidget *w = widget();
    if (!w)
        return;
    // Edges are rounded, not sizes, so controls that touch in twips touch on the screen.
    const double tpp = m_window.twipsPerPixel();
    // At 15 twips per pixel, a control at 20 with width 20 spans pixels 1 to 3, and a neighbour at
    // 40 starts at 3. Rounding the width alone would give 1 and leave a gap.
    const int x = static_cast<int>(std::lround(m_left / tpp));
    const int y = static_cast<int>(std::lround(m_top / tpp));
    const int right = static_cast<int>(std::lround((m_left + m_width) / tpp));
    const int bottom = static_cast<int>(std::lround((m_top + m_height) / tpp));
    // Sizes from the description do not pass requireSize, so a negative one ends up here as an
    // empty widget.
    w->setGeometry(x, y, std::max(right - x, 0), std::max(bottom - y, 0));
}
