/*
 * Compares the live windows with their design descriptions and with a layout worked out afresh
 * here, and reports the first difference as text; empty means that everything held. A check starts
 * with the rules for the program as a whole, then takes each built window, hidden ones included,
 * through the rules for its sort. Scrolling pages are measured against the expected overflow,
 * other windows against their stored positions. Sizes are the exception: a window's first check
 * records them and later checks compare with that record, so one checker has to serve the whole
 * run.
 */
#include "exerciserinvariants.h"

#include "controls.h"
#include "pages.h"
#include "window.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// In twips, as are the positions and sizes it is applied to; it absorbs the rounding of
// floating-point sums.
constexpr double Tolerance = 0.01;
// Only used to choose the sizes worth trying. The expected layout reads the thickness from the
// live bars instead.
constexpr double BarThickness = 350;
const QString clockPrefix = QStringLiteral("》　現在時間 . . . ");
const QString clockSuffix = QStringLiteral("　《");
// checkClock accepts this caption whole, although it holds no date or time.
const QString clockStored = QStringLiteral("》　現在時間系統傳送中  . . .　《");

bool near(double a, double b)
{
    return std::abs(a - b) < Tolerance;
}

bool isBarOrCorner(const QString &name)
{
    return name == QLatin1String("HScroll1") || name == QLatin1String("VScroll1") || name == QLatin1String("Picture1");
}

// Content is what must keep its design place and what decides the overflow. Timers have no place
// in the layout, and the bars and corner box are moved by it.
bool isContent(const ControlDescription &description)
{
    return description.kind != ControlKind::Timer && !isBarOrCorner(QString::fromUtf8(description.name));
}

// The nearest 16-bit integer, halves to even; none where the value overflows.
std::optional<int> to16(double value)
{
    // 2.5 gives 2 and 3.5 gives 4. At the limits, 32767.4 gives 32767 and is kept, while 32767.5
    // rounds to 32768 and is refused.
    const double rounded = std::nearbyint(value);
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return static_cast<int>(rounded);
}

// What one layout pass at the page's present client area comes to.
struct Pass {
    // False when the pass breaks off midway. The overflow is then no guide to the bars, and
    // checkScrollingPage leaves them unchecked.
    bool complete = true;
    // Starts at zero, so controls that fit, whose overflow is negative, ask for no bar. An
    // overflow of exactly zero needs none either.
    int overflowX = 0;
    int overflowY = 0;
    bool needH() const { return overflowX > 0; }
    bool needV() const { return overflowY > 0; }
};

// Measures each content control against the client area less one bar, whether or not that bar
// shows. With left 1000, width 2000, a bar of 350 and a client width of 3000, the overflow is 1000
// - (3000 - 2000 - 350) = 350; at 3350 it is 0.
Pass expectedPass(const Window &page)
{
    const double width = page.scaleWidth();
    const double height = page.scaleHeight();
    const double vw = page.control(QStringLiteral("VScroll1")).width();
    const double hh = page.control(QStringLiteral("HScroll1")).height();
    Pass pass;
    for (std::size_t i = 0; i < page.description().controls.size(); ++i) {
        const ControlDescription &d = page.description().controls[i];
        if (!isContent(d))
            continue;
        // The controls stand in the same order as their descriptions, so one index serves both
        // lists. The position comes from the design, the size from the live control.
        const Control &c = *page.controls()[i];
        const auto x = to16(d.left - (width - c.width() - vw));
        const auto y = to16(d.top - (height - c.height() - hh));
        // A very large area fails here as well: the difference falls below -32768 although the
        // control fits easily.
        if (!x || !y)
            return {.complete = false};
        pass.overflowX = std::max(pass.overflowX, *x);
        pass.overflowY = std::max(pass.overflowY, *y);
    }
    // Both bars: a client area thinner than a bar refuses the bars' negative lengths.
    if (pass.needH() && pass.needV() && (width - vw < 0 || height - hh < 0))
        pass.complete = false;
    return pass;
}

QString rectText(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A control's left and top count from the page's origin, which moves with scrolling. Taking the
// origin off gives the place on the client area: a bar with left 700 at origin 700 stands at 0.
QString placeError(const Window &page, const Control &c, QRectF expected)
{
    const QRectF actual(c.left() - page.scaleLeft(), c.top() - page.scaleTop(), c.width(), c.height());
    if (near(actual.x(), expected.x()) && near(actual.y(), expected.y()) && near(actual.width(), expected.width()) &&
        near(actual.height(), expected.height()))
        return {};
    return QStringLiteral("%1 %2 stands at %3 on the client area, not %4")
        .arg(page.kindName(), c.name(), rectText(actual), rectText(expected));
}

// Qt keeps child widgets in stacking order with the frontmost last, so a higher index means nearer
// the front. A widget that is not a direct child gives -1.
int stackIndex(const Window &page, const Control &c)
{
    return static_cast<int>(page.children().indexOf(c.widget()));
}

// Collects the client sizes at which the layout changes its behaviour, each with a neighbour on
// one or both sides, plus the stored size and extremes.
std::vector<double> thresholds(const WindowDescription &page, double stored, bool horizontal)
{
    // The farthest edge decides when a bar appears; the nearest edge belongs to the control whose
    // 16-bit value overflows first as the area grows.
    double reach = 0;
    double nearest = 1e9;
    for (const ControlDescription &d : page.controls) {
        if (!isContent(d))
            continue;
        const double edge = horizontal ? d.left + d.width : d.top + d.height;
        reach = std::max(reach, edge);
        nearest = std::min(nearest, edge);
    }
    const double appears = reach + BarThickness;
    // With a nearest edge of 1000 this is 34118, where 1000 + 350 - 34118 is exactly -32768 and
    // still fits. One more twip overflows, hence the pair in the list.
    const double overflows = nearest + 32768 + BarThickness;
    return {0,       1,           BarThickness - 1, BarThickness,  stored, appears - 1,
            appears, appears + 1, overflows,        overflows + 1, 60000};
}

} // namespace

InvariantChecker::InvariantChecker(Program &program) : m_program(program), m_kinds(allWindowKinds()) {}

// All three helper controls must be present, because checkScrollingPage and checkBars look each of
// them up by name.
bool InvariantChecker::isScrolling(const WindowDescription &description)
{
    return std::count_if(description.controls.begin(), description.controls.end(),
                         [](const ControlDescription &d) { return isBarOrCorner(QString::fromUtf8(d.name)); }) == 3;
}

std::vector<double> InvariantChecker::thresholdWidths(const WindowDescription &page)
{
    return thresholds(page, page.clientWidth, true);
}

std::vector<double> InvariantChecker::thresholdHeights(const WindowDescription &page)
{
    return thresholds(page, page.clientHeight, false);
}

// Returns at the first broken rule, so an error names one problem even when several exist. The
// rules for the whole program come first, and window() is called only after isBuilt has said yes.
QString InvariantChecker::check()
{
    if (QString error = checkWindows(); !error.isEmpty())
        return error;
    for (const WindowKind &kind : m_kinds) {
        const QString name = QString::fromUtf8(kind.description.name);
        if (!m_program.isBuilt(name))
            continue;
        const Window &window = m_program.window(name);
        QString error = isScrolling(kind.description) ? checkScrollingPage(window) : checkStill(window);
        if (error.isEmpty())
            error = checkSizes(m_program.window(name));
        if (error.isEmpty())
            error = checkFixedFrame(window);
        if (error.isEmpty() && name == QString::fromUtf8(Program::StartWindow))
            error = checkClock(window);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

// Exactly one program window may be visible, so none at all is an error too. A message box may
// stand beside it, but no second box and no other kind of top-level window.
QString InvariantChecker::checkWindows() const
{
    QStringList shown;
    for (const WindowKind &kind : m_kinds) {
        const QString name = QString::fromUtf8(kind.description.name);
        if (m_program.buildCount(name) > 1)
            return QStringLiteral("%1 was built %2 times").arg(name).arg(m_program.buildCount(name));
        if (m_program.isBuilt(name) && m_program.window(name).isVisible())
            shown << name;
    }
    if (shown.size() != 1)
        return QStringLiteral("%1 windows of the program are shown: %2").arg(shown.size()).arg(shown.join(u' '));
    int boxes = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || dynamic_cast<Window *>(top))
            continue;
        if (!qobject_cast<QMessageBox *>(top))
            return QStringLiteral("a window that is neither a page nor a message box is shown: %1")
                .arg(QString::fromUtf8(top->metaObject()->className()));
        ++boxes;
    }
    if (boxes > 1)
        return QStringLiteral("%1 message boxes are shown at once").arg(boxes);
    // The count above has proved that the list holds exactly one name, so front() has an element.
    return checkFocus(m_program.window(shown.front()));
}

QString InvariantChecker::checkFocus(const Window &window) const
{
    // Qt moves the focus off a control that hides only in the active window; any other window
    // finds its focus afresh when it is activated.
    const QWidget *focus = window.isActiveWindow() ? QApplication::focusWidget() : nullptr;
    if (!focus)
        return {};
    // The focus must be on the control's own widget; a widget nested inside a control would not
    // match. Having no focus at all has passed already.
    for (const Control *c : window.controls())
        if (c->widget() == focus && c->takesFocus() && c->visible())
            return {};
    return QStringLiteral("the focus on %1 is on %2, which is no shown control that takes it")
        .arg(window.kindName(), QString::fromUtf8(focus->metaObject()->className()));
}

// Compares exactly, in twips and in pixels, so a resize or frame step must leave such a window
// unchanged. At 15 twips per pixel, a client width of 4800 has to be 320 pixels. Other border
// styles pass at once.
QString InvariantChecker::checkFixedFrame(const Window &window) const
{
    const WindowDescription &d = window.description();
    if (d.borderStyle != BorderStyle::FixedDialog ||
        (window.scaleWidth() == d.clientWidth && window.scaleHeight() == d.clientHeight &&
         window.size() ==
             QSize(qRound(d.clientWidth / window.twipsPerPixel()), qRound(d.clientHeight / window.twipsPerPixel()))))
        return {};
    return QStringLiteral("the fixed frame of %1 has a client area of %2x%3 twips, %4x%5 pixels")
        .arg(window.kindName())
        .arg(window.scaleWidth())
        .arg(window.scaleHeight())
        .arg(window.width())
        .arg(window.height());
}

QString InvariantChecker::checkScrollingPage(const Window &page) const
{
    const auto &h = page.control<ScrollBar>(QStringLiteral("HScroll1"));
    const auto &v = page.control<ScrollBar>(QStringLiteral("VScroll1"));
    // Before its first showing a page is held to none of the rules below.
    if (!page.everShown())
        return {};
    // The bars scroll by moving the page's origin, so the two must agree at every check, including
    // those made while a thumb is held.
    if (!near(page.scaleLeft(), h.value()) || !near(page.scaleTop(), v.value()))
        return QStringLiteral("%1's origin is %2,%3 while the bars read %4,%5")
            .arg(page.kindName())
            .arg(page.scaleLeft())
            .arg(page.scaleTop())
            .arg(h.value())
            .arg(v.value());
    // Scrolling must not change the coordinates of the content: a control keeps reading its design
    // position at any origin, and only its place on the client area shifts.
    for (std::size_t i = 0; i < page.description().controls.size(); ++i) {
        const ControlDescription &d = page.description().controls[i];
        const Control &c = *page.controls()[i];
        if (isContent(d) && (!near(c.left(), d.left) || !near(c.top(), d.top)))
            return QStringLiteral("%1 %2 reads %3,%4, not its design position %5,%6")
                .arg(page.kindName(), c.name())
                .arg(c.left())
                .arg(c.top())
                .arg(d.left)
                .arg(d.top);
    }
    return expectedPass(page).complete ? checkBars(page) : QString();
}

QString InvariantChecker::checkBars(const Window &page) const
{
    const auto &h = page.control<ScrollBar>(QStringLiteral("HScroll1"));
    const auto &v = page.control<ScrollBar>(QStringLiteral("VScroll1"));
    const Control &corner = page.control(QStringLiteral("Picture1"));
    const Pass pass = expectedPass(page);
    const QString name = page.kindName();
    // A bar's Max is the overflow itself, so the last scroll position brings the farthest edge
    // into view. It is 0 when everything fits.
    if (h.max() != pass.overflowX || v.max() != pass.overflowY)
        return QStringLiteral("%1's bars have Max %2,%3, not the overflow %4,%5")
            .arg(name)
            .arg(h.max())
            .arg(v.max())
            .arg(pass.overflowX)
            .arg(pass.overflowY);
    if (h.visible() != pass.needH() || v.visible() != pass.needV() ||
        corner.visible() != (pass.needH() && pass.needV()))
        return QStringLiteral("%1 shows HScroll1 %2, VScroll1 %3, Picture1 %4 at overflow %5,%6")
            .arg(name)
            .arg(h.visible())
            .arg(v.visible())
            .arg(corner.visible())
            .arg(pass.overflowX)
            .arg(pass.overflowY);
    // With both bars of 350 in an area of 5000 x 4000, the horizontal one stands at 0,3650 with
    // 4650 x 350, the vertical one at 4650,0 with 350 x 3650, and the corner box fills 4650,3650.
    // A bar alone takes the full side. Hidden ones are not measured.
    const double width = page.scaleWidth();
    const double height = page.scaleHeight();
    const double vw = v.width();
    const double hh = h.height();
    QString error;
    if (pass.needH())
        error = placeError(page, h, {0, height - hh, pass.needV() ? width - vw : width, hh});
    if (error.isEmpty() && pass.needV())
        error = placeError(page, v, {width - vw, 0, vw, pass.needH() ? height - hh : height});
    if (error.isEmpty() && corner.visible())
        error = placeError(page, corner, {width - vw, height - hh, vw, hh});
    if (!error.isEmpty())
        return error;
    // On the screen too: the bars end at the window's own right and bottom edges.
    const QRect hPixels = h.widget()->geometry();
    const QRect vPixels = v.widget()->geometry();
    // Adds position and size because QRect's right() and bottom() come out one pixel less. There
    // is no tolerance, so a gap of a single pixel is reported.
    if ((pass.needH() && (hPixels.x() != 0 || hPixels.y() + hPixels.height() != page.height())) ||
        (pass.needV() && (vPixels.y() != 0 || vPixels.x() + vPixels.width() != page.width())))
        return QStringLiteral("%1's bars stand at %2 and %3 pixels in a client area of %4 x %5")
            .arg(name, rectText(hPixels), rectText(vPixels))
            .arg(page.width())
            .arg(page.height());
    // Starting at -1 lets a page without content widgets pass. Controls without a widget have no
    // place in the stack and are skipped.
    int frontmostContent = -1;
    for (const Control *c : page.controls())
        if (c->widget() && !isBarOrCorner(c->name()))
            frontmostContent = std::max(frontmostContent, stackIndex(page, *c));
    // Applies to hidden bars as well, so the order is already right when one appears.
    if (!(stackIndex(page, corner) > stackIndex(page, h) && stackIndex(page, h) > stackIndex(page, v) &&
          stackIndex(page, v) > frontmostContent))
        return QStringLiteral("%1's corner box, horizontal and vertical bar are not frontmost in that order").arg(name);
    return {};
}

// Nothing moves on a window without bars, so the values are compared exactly, without the
// tolerance that scrolling pages get.
QString InvariantChecker::checkStill(const Window &window) const
{
    if (window.scaleLeft() != 0 || window.scaleTop() != 0)
        return QStringLiteral("%1's origin moved to %2,%3")
            .arg(window.kindName())
            .arg(window.scaleLeft())
            .arg(window.scaleTop());
    for (std::size_t i = 0; i < window.description().controls.size(); ++i) {
        const ControlDescription &d = window.description().controls[i];
        const Control &c = *window.controls()[i];
        if (d.kind != ControlKind::Timer && (c.left() != d.left || c.top() != d.top))
            return QStringLiteral("%1 %2 moved to %3,%4").arg(window.kindName(), c.name()).arg(c.left()).arg(c.top());
    }
    return {};
}

// try_emplace reports whether the window's entry is new. If so, this call only records the sizes
// and finds no error; later calls compare against them.
QString InvariantChecker::checkSizes(const Window &window)
{
    auto [sizes, first] = m_builtSizes.try_emplace(window.kindName());
    for (std::size_t i = 0; i < window.controls().size(); ++i) {
        const Control &c = *window.controls()[i];
        const QSizeF size(c.width(), c.height());
        // The bars and corner box are recorded too, so that indices match the control list, but
        // they are not compared, since the layout stretches them.
        if (first)
            sizes->second.push_back(size);
        else if (!isBarOrCorner(c.name()) && sizes->second[i] != size)
            return QStringLiteral("%1 %2 changed its size to %3x%4")
                .arg(window.kindName(), c.name())
                .arg(size.width())
                .arg(size.height());
    }
    return {};
}

QString InvariantChecker::checkClock(const Window &menu) const
{
    const QString caption = menu.control<Label>(QStringLiteral("Label6")).caption();
    if (caption == clockStored)
        return {};
    // The date-time in the user's default form: today's short date (yesterday's just after
    // midnight), then the time of day, on one line.
    const QString middle = caption.mid(clockPrefix.size(), caption.size() - clockPrefix.size() - clockSuffix.size());
    const QDate today = QDate::currentDate();
    bool dateTime = false;
    for (const QDate day : {today, today.addDays(-1)}) {
        const QString date = QLocale::system().toString(day, QLocale::ShortFormat);
        // Drops as many characters as the date has; startsWith below confirms that they were the
        // date. For "2/1/24 9:05" and the date "2/1/24", " 9:05" is left: a space, then a digit.
        // The size test comes before the indexing, so a bare date fails without reading past its
        // end.
        const QString time = middle.mid(date.size());
        dateTime = dateTime || (middle.startsWith(date) && time.size() > 1 && time[0] == u' ' && time[1].isDigit() &&
                                !middle.contains(u'\n'));
    }
    if (caption.startsWith(clockPrefix) && caption.endsWith(clockSuffix) && dateTime)
        return {};
    return QStringLiteral("the clock line reads \"%1\"").arg(caption);
}
