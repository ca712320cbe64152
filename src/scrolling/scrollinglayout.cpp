#include "scrollinglayout.h"

#include "controls.h"
#include "overflow.h"
#include "sixteenbit.h"
#include "window.h"

#include <QObject>

#include <vector>

namespace {

constexpr float BarThickness = 350;
constexpr int SmallStep = 100;
constexpr int LargeStep = 200;

// The window layer works in doubles; the layout reads and hands over single-precision twips.
float single(double twips)
{
    return static_cast<float>(twips);
}

// The scrolling behaviour of one page, owned by the page window: its design positions and the
// handlers of its Load, its Resize and its two bars.
class ScrollingLayout : public QObject {
public:
    explicit ScrollingLayout(Window &page) : QObject(&page), m_page(page) {}

    void saveLayout();
    void arrangeScrollBars();
    void panHorizontally();
    void panVertically();

private:
    void layOut();
    void placeBars(bool needHorizontal, bool needVertical);
    void moveHorizontalBar(double length);
    void moveVerticalBar(double length);
    void placeControls();
    ScrollBar &horizontalBar() const { return m_page.control<ScrollBar>(QStringLiteral("HScroll1")); }
    ScrollBar &verticalBar() const { return m_page.control<ScrollBar>(QStringLiteral("VScroll1")); }
    Control &cornerBox() const { return m_page.control(QStringLiteral("Picture1")); }
    double scaleLeft() const { return single(m_page.scaleLeft()); }
    double scaleTop() const { return single(m_page.scaleTop()); }
    double scaleWidth() const { return single(m_page.scaleWidth()); }
    double scaleHeight() const { return single(m_page.scaleHeight()); }
    static double width(const Control &control) { return single(control.width()); }
    static double height(const Control &control) { return single(control.height()); }

    Window &m_page;
    std::vector<qint16> m_savedLeft;
    std::vector<qint16> m_savedTop;
};

qint16 &slot(std::vector<qint16> &array, qint16 index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= array.size())
        throw RuntimeError::subscriptOutOfRange();
    return array[static_cast<std::size_t>(index)];
}

void ScrollingLayout::saveLayout()
{
    m_savedLeft.assign(static_cast<std::size_t>(m_page.count()), 0);
    m_savedTop.assign(static_cast<std::size_t>(m_page.count()), 0);
    qint16 index = 0;
    for (Control *control : m_page.controls()) {
        if (!control->isMenu()) {
            slot(m_savedLeft, index) = toInt16(single(control->left()));
            slot(m_savedTop, index) = toInt16(single(control->top()));
        }
        index = toInt16(index + 1);
    }
    ScrollBar &horizontal = horizontalBar();
    horizontal.setHeight(BarThickness);
    horizontal.setSmallChange(SmallStep);
    horizontal.setLargeChange(LargeStep);
    ScrollBar &vertical = verticalBar();
    vertical.setWidth(horizontal.height());
    vertical.setSmallChange(horizontal.smallChange());
    vertical.setLargeChange(horizontal.largeChange());
}

void ScrollingLayout::arrangeScrollBars()
{
    // A pass that fails (a client area thinner than a bar, say) simply stops; what it did
    // stays, and the next Resize starts afresh.
    try {
        layOut();
    } catch (const RuntimeError &) {
    }
}

void ScrollingLayout::layOut()
{
    std::vector<ControlExtent> content;
    for (const Control *control : m_page.controls()) {
        if (isContentControl(control->name(), control->isMenu()))
            content.push_back({single(control->left()), single(control->top()), single(control->width()),
                               single(control->height())});
    }
    const Overflow overflow =
        measureOverflow(content, {single(m_page.scaleWidth()), single(m_page.scaleHeight()),
                                  single(verticalBar().width()), single(horizontalBar().height())});
    const bool needHorizontal = overflow.x > 0;
    const bool needVertical = overflow.y > 0;
    placeBars(needHorizontal, needVertical);

    verticalBar().setMax(overflow.y);
    horizontalBar().setMax(overflow.x);

    verticalBar().setVisible(needVertical);
    horizontalBar().setVisible(needHorizontal);
    cornerBox().setVisible(needHorizontal && needVertical);

    verticalBar().zOrderTop();
    horizontalBar().zOrderTop();
    cornerBox().zOrderTop();
}

// Every term is read when its Move is made, so later moves see the sizes the bars report
// after the earlier ones; places are in the current user coordinates, so the bars land on
// the client area's edges whatever the origin.
void ScrollingLayout::placeBars(bool needHorizontal, bool needVertical)
{
    if (needHorizontal && needVertical) {
        moveHorizontalBar(scaleWidth() - width(verticalBar()));
        moveVerticalBar(scaleHeight() - height(horizontalBar()));
        cornerBox().move(single(scaleLeft() + width(horizontalBar())), single(scaleTop() + height(verticalBar())),
                         single(width(verticalBar())), single(height(horizontalBar())));
    } else if (needHorizontal) {
        moveHorizontalBar(scaleWidth());
    } else {
        moveVerticalBar(scaleHeight());
    }
}

void ScrollingLayout::moveHorizontalBar(double length)
{
    ScrollBar &bar = horizontalBar();
    bar.move(single(scaleLeft()), single(scaleHeight() - height(bar) + scaleTop()), single(length));
}

void ScrollingLayout::moveVerticalBar(double length)
{
    ScrollBar &bar = verticalBar();
    bar.move(single(scaleWidth() - width(bar) + scaleLeft()), single(scaleTop()), single(width(bar)),
             single(length));
}

void ScrollingLayout::panHorizontally()
{
    m_page.setScaleLeft(horizontalBar().value());
    placeControls();
}

void ScrollingLayout::panVertically()
{
    m_page.setScaleTop(verticalBar().value());
    placeControls();
}

// Puts every content control back at its design position in the current coordinates, so
// on the screen it stands offset by the origin.
void ScrollingLayout::placeControls()
{
    qint16 index = 0;
    for (Control *control : m_page.controls()) {
        if (isContentControl(control->name(), control->isMenu()))
            control->move(slot(m_savedLeft, index), slot(m_savedTop, index));
        index = toInt16(index + 1);
    }
}

} // namespace

void attachScrollingLayout(Window &page, Program &)
{
    auto *layout = new ScrollingLayout(page);
    page.setLoadHandler([layout] { layout->saveLayout(); });
    page.setResizeHandler([layout] { layout->arrangeScrollBars(); });
    ScrollBar &horizontal = page.control<ScrollBar>(QStringLiteral("HScroll1"));
    ScrollBar &vertical = page.control<ScrollBar>(QStringLiteral("VScroll1"));
    horizontal.setChangeHandler([layout] { layout->panHorizontally(); });
    horizontal.setScrollHandler([layout] { layout->panHorizontally(); });
    vertical.setChangeHandler([layout] { layout->panVertically(); });
    vertical.setScrollHandler([layout] { layout->panVertically(); });
}
