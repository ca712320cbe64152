#include "window.h"

#include "colours.h"
#include "controls.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

Qt::WindowFlags flagsFor(const WindowDescription &description)
{
    const bool customised = !description.minButton || !description.maxButton || !description.showInTaskbar ||
                            description.borderStyle == BorderStyle::FixedDialog;
    if (!customised)
        return Qt::Window;
    // A window with no task-bar button is a tool window on X11; the hints drop the
    // buttons the description switches off from what the window manager reads.
    Qt::WindowFlags flags = description.showInTaskbar ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (description.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (description.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

bool drawnOnSurface(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Image;
}

std::unique_ptr<Control> makeControl(Window &window, const ControlDescription &description)
{
    switch (description.kind) {
    case ControlKind::CommandButton: return std::make_unique<CommandButton>(window, description);
    case ControlKind::Label: return std::make_unique<Label>(window, description);
    case ControlKind::PictureBox:
    case ControlKind::Image: return std::make_unique<PictureControl>(window, description);
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: return std::make_unique<ScrollBar>(window, description);
    case ControlKind::Timer: return std::make_unique<Timer>(window, description);
    }
    throw RuntimeError::typeMismatch(QString::fromUtf8(description.name));
}

} // namespace

Window::Window(const WindowDescription &description)
    : QWidget(nullptr, flagsFor(description)), m_description(description),
      m_kindName(QString::fromUtf8(description.name)),
      m_client(description.clientWidth, description.clientHeight)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromUtf8(description.caption));
    setWindowIcon(QIcon(QStringLiteral(":/icon/dravelin.ico")));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (description.borderStyle == BorderStyle::FixedDialog)
        setFixedSize(pixelSize(m_client));
    else
        resize(pixelSize(m_client));
    buildControls();
}

Window::~Window()
{
    // Controls go before the widgets they wrap are deleted with this window.
    m_order.clear();
    m_controls.clear();
}

void Window::buildControls()
{
    for (const ControlDescription &description : m_description.controls) {
        m_controls.push_back(makeControl(*this, description));
        m_order.push_back(m_controls.back().get());
    }
    // The first control in stored order lies on top, but labels and images are drawn on the
    // window's surface and so lie below every button, picture box and scroll bar.
    for (const bool onSurface : {true, false})
        for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
            if (drawnOnSurface((*it)->kind()) == onSurface)
                (*it)->zOrderTop();
    applyTabOrder();
}

void Window::applyTabOrder()
{
    std::vector<Control *> focusable;
    std::copy_if(m_order.begin(), m_order.end(), std::back_inserter(focusable),
                 [](const Control *c) { return c->takesFocus(); });
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const Control *a, const Control *b) { return a->tabIndex() < b->tabIndex(); });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1]->widget(), focusable[i]->widget());
}

Control *Window::firstFocusControl() const
{
    Control *first = nullptr;
    for (Control *c : m_order)
        if (c->takesFocus() && c->visible() && (!first || c->tabIndex() < first->tabIndex()))
            first = c;
    return first;
}

Control &Window::control(const QString &name) const
{
    for (Control *c : m_order)
        if (c->name() == name)
            return *c;
    throw RuntimeError::controlNotFound(name);
}

void Window::setScaleLeft(Twips left)
{
    m_scaleLeft = left;
}

void Window::setScaleTop(Twips top)
{
    m_scaleTop = top;
}

Twips Window::scaleWidth() const
{
    return m_client.width();
}

Twips Window::scaleHeight() const
{
    return m_client.height();
}

double Window::twipsPerPixel() const
{
    const int dpi = logicalDpiX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QSize Window::pixelSize(QSizeF twips) const
{
    const double tpp = twipsPerPixel();
    return QSize(static_cast<int>(std::lround(twips.width() / tpp)),
                 static_cast<int>(std::lround(twips.height() / tpp)));
}

void Window::raiseLoad()
{
    if (m_load)
        m_load();
}

void Window::startTimers()
{
    for (Control *c : m_order)
        if (auto *timer = dynamic_cast<Timer *>(c))
            timer->start();
}

void Window::showWindow()
{
    if (!m_everShown) {
        m_everShown = true;
        m_lastResized = m_client;
        if (m_resize)
            m_resize();
        show();
        if (Control *first = firstFocusControl())
            first->widget()->setFocus(Qt::OtherFocusReason);
    } else {
        show();
    }
    raise();
    activateWindow();
}

void Window::hideWindow()
{
    hide();
    // A hidden window keeps its controls and state but not its pixels: the backing store
    // (about 2 MiB for a page) is given back and drawn afresh when the window comes back.
    if (QBackingStore *store = backingStore())
        store->resize(QSize(0, 0));
}

void Window::resizeClient(Twips width, Twips height)
{
    if (m_description.borderStyle == BorderStyle::FixedDialog)
        return;
    m_client = QSizeF(std::max(width, 0.0), std::max(height, 0.0));
    const QSize pixels = pixelSize(m_client);
    if (size() != pixels)
        resize(pixels);
    clientSizeChanged(m_client);
}

void Window::clientSizeChanged(QSizeF twips)
{
    m_client = twips;
    if (!m_everShown || m_client == m_lastResized)
        return;
    m_lastResized = m_client;
    runHandler(m_resize);
}

void Window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    // Keep the exact twips of a size set in twips while the pixels still match it. The
    // window's own size is read, not the event's: a resize queued before the first showing
    // can arrive carrying an older size.
    if (size() == pixelSize(m_client))
        clientSizeChanged(m_client);
    else
        clientSizeChanged(QSizeF(size()) * twipsPerPixel());
}

void Window::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A minimised window has no client area; restoring it brings the old one back.
    if (isMinimized())
        clientSizeChanged(QSizeF(0, 0));
    else
        clientSizeChanged(QSizeF(size()) * twipsPerPixel());
}

void Window::paintEvent(QPaintEvent *)
{
    // Filled here rather than through the palette, so the controls keep the desktop's colours.
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_description.backColor.value_or(SystemColour::ButtonFace)));
}

void Window::closeEvent(QCloseEvent *event)
{
    // The program decides what closing a window means; the window itself stays.
    event->ignore();
    runHandler(m_close);
}
