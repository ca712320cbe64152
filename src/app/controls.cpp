/*
 * Implements the concrete controls as thin wrappers around Qt objects. The visible ones create
 * their widget as a child of the window, so Qt's parent owns it and the class keeps a plain
 * pointer, while Timer owns its QTimer itself. Qt signals are connected once, in the constructor,
 * to lambdas that pass the stored handler to runHandler, so a handler set or replaced later takes
 * effect at the next signal. Each visible control ends its constructor with updateGeometry(),
 * which needs the widget to exist.
 */
#include "controls.h"

#include "colours.h"
#include "fonts.h"
#include "runtimeerror.h"
#include "widgets.h"
#include "window.h"

#include <QFile>
#include <QScrollBar>
#include <QTimer>

namespace {

QString captionOf(const ControlDescription &description)
{
    // An asset takes precedence over the inline caption, and one that cannot be opened raises a
    // run-time error carrying its path. With neither, the caption is empty.
    if (description.captionAsset) {
        QFile file(QString::fromUtf8(description.captionAsset));
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeError::invalidPropertyValue(QString::fromUtf8(description.captionAsset));
        return QString::fromUtf8(file.readAll());
    }
    return QString::fromUtf8(description.caption ? description.caption : "");
}

void applyFont(QWidget &widget, const ControlDescription &description, const Window &window)
{
    // Without a font in the description the widget keeps the one Qt gave it.
    if (description.font)
        widget.setFont(storedFont(*description.font, window.logicalDpiY()));
}

} // namespace

CommandButton::CommandButton(Window &window, const ControlDescription &description)
    : Control(window, description), m_button(new ButtonWidget(captionOf(description), &window))
{
    applyFont(*m_button, description, window);
    // The lambda holds this, so the control must stay alive for as long as its button can emit
    // clicked.
    QObject::connect(m_button, &QPushButton::clicked, m_button, [this] { runHandler(m_click); });
    updateGeometry();
}

QWidget *CommandButton::widget() const
{
    return m_button;
}

QString CommandButton::caption() const
{
    return m_button->text();
}

void CommandButton::setClickHandler(std::function<void()> handler)
{
    m_click = std::move(handler);
}

void CommandButton::click()
{
    // Goes through Qt's own click, so the handler runs by the same signal as for a mouse press,
    // and a disabled button does nothing.
    m_button->click();
}

Label::Label(Window &window, const ControlDescription &description)
    : Control(window, description),
      m_label(new LabelWidget(toQColor(description.backColor.value_or(SystemColour::ButtonFace)),
                              toQColor(description.foreColor.value_or(SystemColour::ButtonText)),
                              description.alignment, description.borderStyle == 1, &window))
{
    applyFont(*m_label, description, window);
    m_label->setCaption(captionOf(description));
    updateGeometry();
}

QWidget *Label::widget() const
{
    return m_label;
}

QString Label::caption() const
{
    return m_label->caption();
}

void Label::setCaption(const QString &caption)
{
    m_label->setCaption(caption);
}

QFont Label::font() const
{
    return m_label->font();
}

Alignment Label::alignment() const
{
    return m_label->alignment();
}

namespace {

Picture pictureOf(const ControlDescription &description)
{
    // A description without a picture gives an empty Picture, and nothing is loaded.
    if (!description.picture)
        return {};
    return Picture::load(QString::fromUtf8(description.picture));
}

} // namespace

PictureControl::PictureControl(Window &window, const ControlDescription &description)
    : Control(window, description),
      m_picture(new PictureWidget(pictureOf(description), description.kind == ControlKind::PictureBox,
                                  toQColor(description.backColor.value_or(SystemColour::ButtonFace)),
                                  window.twipsPerPixel(), &window))
{
    if (description.kind == ControlKind::Image) {
        // An image takes the natural size of its picture.
        const QSizeF natural = m_picture->picture().naturalSizeTwips(window.twipsPerPixel());
        // These replace the size from the description. The setters already reach the widget, since
        // m_picture was set in the initialiser list and widget() resolves to this class by now.
        setWidth(natural.width());
        setHeight(natural.height());
    }
    // A picture box has skipped the block above, so this is the call that first places it.
    updateGeometry();
}

QWidget *PictureControl::widget() const
{
    return m_picture;
}

const Picture &PictureControl::picture() const
{
    return m_picture->picture();
}

ScrollBar::ScrollBar(Window &window, const ControlDescription &description)
    : Control(window, description),
      m_bar(new ScrollBarWidget(description.kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical,
                                &window))
{
    // The full range stands until the window's code sets Max; both steps start at 1.
    m_bar->setRange(0, 32767);
    m_bar->setSingleStep(1);
    m_bar->setPageStep(1);
    m_bar->setFocusPolicy(Qt::StrongFocus);
    // Value follows the thumb only when it is let go; while it is dragged, Scroll reports it.
    m_bar->setTracking(false);
    QObject::connect(m_bar, &QScrollBar::valueChanged, m_bar, [this] { runHandler(m_change); });
    QObject::connect(m_bar, &QScrollBar::sliderMoved, m_bar, [this] { runHandler(m_scroll); });
    updateGeometry();
}

QWidget *ScrollBar::widget() const
{
    return m_bar;
}

int ScrollBar::value() const
{
    // With tracking off, Qt's value stays behind during a drag. If the bar stood at 10 and the
    // thumb is now at 40, a Scroll handler reads 40 here while QScrollBar::value() still says 10.
    return m_bar->isSliderDown() ? m_bar->sliderPosition() : m_bar->value();
}

int ScrollBar::max() const
{
    return m_bar->maximum();
}

void ScrollBar::setMax(int max)
{
    if (max < 0 || max > 32767)
        throw RuntimeError::invalidPropertyValue(name() + QStringLiteral(".Max"));
    // Qt pulls the value down with the maximum: at 500, setMax(300) leaves 300 and emits
    // valueChanged within this call. A Change handler that lowers Max can therefore be entered
    // again before it has finished.
    m_bar->setMaximum(max);
}

int ScrollBar::smallChange() const
{
    return m_bar->singleStep();
}

void ScrollBar::setSmallChange(int step)
{
    // Zero is accepted here, unlike in setLargeChange, and means that a small step does not move
    // the bar.
    if (step < 0 || step > 32767)
        throw RuntimeError::invalidPropertyValue(name() + QStringLiteral(".SmallChange"));
    m_bar->setSingleStep(step);
}

int ScrollBar::largeChange() const
{
    return m_bar->pageStep();
}

void ScrollBar::setLargeChange(int step)
{
    if (step < 1 || step > 32767)
        throw RuntimeError::invalidPropertyValue(name() + QStringLiteral(".LargeChange"));
    m_bar->setPageStep(step);
}

void ScrollBar::setChangeHandler(std::function<void()> handler)
{
    m_change = std::move(handler);
}

void ScrollBar::setScrollHandler(std::function<void()> handler)
{
    m_scroll = std::move(handler);
}

Timer::Timer(Window &window, const ControlDescription &description)
    : Control(window, description), m_timer(std::make_unique<QTimer>())
{
    // Setting the interval does not start the clock; that takes a call to start().
    m_timer->setInterval(description.interval);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { runHandler(m_handler); });
}

// Defined here because the header only declares QTimer, and unique_ptr needs the complete type to
// delete it.
Timer::~Timer() = default;

int Timer::interval() const
{
    return m_timer->interval();
}

void Timer::start()
{
    // A QTimer with interval 0 would fire on every pass of the event loop, so an interval of 0
    // leaves the timer stopped instead.
    if (m_timer->interval() > 0)
        m_timer->start();
}

void Timer::setTimerHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

void Timer::tick()
{
    // Works whether or not the clock is running, and does not shift the time of its next tick.
    runHandler(m_handler);
}
