/*
 * Detects first paints with Qt event filters, either on one window while the caller waits or on
 * the whole application. Both filters let the event through, so painting goes on as usual. A
 * filter sees a paint event before the widget does, so at that moment nothing has been drawn yet.
 */
#include "firstpaint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr const char *SeenProperty = "benchPaintSeen";

class PaintSpy : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

void quietenOffscreenWarnings()
{
    // The static initialiser runs once, so a second call does not install the handler again and
    // make it its own predecessor.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message.startsWith(QLatin1String("This plugin does not support")) ||
                message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
                return;
            if (previous)
                previous(type, context, message);
            else
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        });
}

void showAndWaitForPaint(QWidget &window, const std::function<void()> &show)
{
    PaintSpy spy;
    window.installEventFilter(&spy);
    show();
    const QDeadlineTimer deadline(10000);
    while (!spy.painted) {
        // On this throw the spy is destroyed with the stack frame, and Qt drops a destroyed object
        // from the filter lists.
        if (deadline.hasExpired())
            throw std::runtime_error("a window was not painted within ten seconds");
        // The flag is looked at again after this returns, by which time the paint event has been
        // delivered in full.
        QApplication::processEvents(QEventLoop::AllEvents);
    }
    window.removeEventFilter(&spy);
}

PaintWatch::PaintWatch(std::function<void(QWidget &)> windowPainted) : m_windowPainted(std::move(windowPainted))
{
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    qApp->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // Marked on the widget itself: a later box may be built at the address of an earlier one.
    if (!widget->isWindow() || widget->property(SeenProperty).toBool())
        return false;
    // Set before the callback runs, so a repaint that the callback causes is not reported as
    // another first one.
    widget->setProperty(SeenProperty, true);
    if (auto *box = qobject_cast<QMessageBox *>(widget)) {
        // Answered after the painting in progress is done, as a click would come.
        QPointer<QMessageBox> guarded(box);
        QMetaObject::invokeMethod(
            box,
            [guarded] {
                if (guarded && !guarded->buttons().isEmpty())
                    guarded->buttons().constFirst()->click();
            },
            Qt::QueuedConnection);
        return false;
    }
    // The window is not drawn yet here; a callback that needs the finished picture must post its
    // work to the event loop.
    m_windowPainted(*widget);
    return false;
}
