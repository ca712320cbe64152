#pragma once

#include "control.h"
#include "description.h"
#include "runtimeerror.h"

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <vector>

// A top-level window built from its description: the controls in stored order (which is
// both the z-order and the order of Controls), a client area in twips and a user
// coordinate origin (ScaleLeft, ScaleTop) that can move without moving anything.
class Window : public QWidget {
public:
    explicit Window(const WindowDescription &description);
    ~Window() override;

    const QString &kindName() const { return m_kindName; }
    const WindowDescription &description() const { return m_description; }

    Twips scaleLeft() const { return m_scaleLeft; }
    Twips scaleTop() const { return m_scaleTop; }
    void setScaleLeft(Twips left);
    void setScaleTop(Twips top);
    Twips scaleWidth() const;
    Twips scaleHeight() const;
    double twipsPerPixel() const;

    std::span<Control *const> controls() const { return m_order; }
    int count() const { return static_cast<int>(m_order.size()); }
    // Throws RuntimeError when the window has no control of that name.
    Control &control(const QString &name) const;
    template <class T> T &control(const QString &name) const;

    // Events: Load once when built, Resize on first showing and every size change,
    // and what closing by the title bar does.
    void setLoadHandler(std::function<void()> handler) { m_load = std::move(handler); }
    void setResizeHandler(std::function<void()> handler) { m_resize = std::move(handler); }
    void setCloseHandler(std::function<void()> handler) { m_close = std::move(handler); }
    void raiseLoad();
    void startTimers();

    // Show: on the first showing Resize runs before the window is visible, then it is
    // made visible and active and the focus goes to the lowest TabIndex that can take it.
    void showWindow();
    void hideWindow();
    bool everShown() const { return m_everShown; }
    // Sets the client area in twips, as dragging the frame would, and raises Resize.
    void resizeClient(Twips width, Twips height);
    Control *firstFocusControl() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    void applyTabOrder();
    QSize pixelSize(QSizeF twips) const;
    void clientSizeChanged(QSizeF twips);

    const WindowDescription &m_description;
    QString m_kindName;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<Control *> m_order;
    Twips m_scaleLeft = 0;
    Twips m_scaleTop = 0;
    QSizeF m_client;       // twips; exact while the pixel size matches it
    QSizeF m_lastResized;  // the client size the last Resize was raised for
    bool m_everShown = false;
    std::function<void()> m_load;
    std::function<void()> m_resize;
    std::function<void()> m_close;
};

template <class T> T &Window::control(const QString &name) const
{
    auto *typed = dynamic_cast<T *>(&control(name));
    if (!typed)
        throw RuntimeError::typeMismatch(name);
    return *typed;
}
