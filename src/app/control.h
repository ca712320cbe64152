#pragma once

#include "description.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
class Window;

// A control of a window, reached generically by the code that lays pages out.
// Places are twips in the window's user coordinates: on the screen a control stands at
// (Left - ScaleLeft, Top - ScaleTop) from the client area's top-left corner.
class Control {
public:
    Control(Window &window, const ControlDescription &description);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    ControlKind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    int tabIndex() const { return m_tabIndex; }
    bool isMenu() const { return false; } // no window of the program has a menu
    bool takesFocus() const;

    Twips left() const;
    Twips top() const;
    Twips width() const { return m_width; }
    Twips height() const { return m_height; }
    void setWidth(Twips width);
    void setHeight(Twips height);
    // Refuses a negative width or height with a run-time error.
    void move(Twips left, Twips top, std::optional<Twips> width = {}, std::optional<Twips> height = {});
    void zOrderTop();
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    Window &window() const { return m_window; }
    // The Qt widget that shows the control; none for a timer.
    virtual QWidget *widget() const = 0;
    // Places the widget again after the window's pixel scale changed.
    void updateGeometry();

protected:
    Window &m_window;

private:
    ControlKind m_kind;
    QString m_name;
    int m_tabIndex;
    Twips m_left; // relative to the client area, whatever the origin
    Twips m_top;
    Twips m_width;
    Twips m_height;
    bool m_visible = true;
};
