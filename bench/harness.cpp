/*
 * Turns a timed call into a median and quartiles. Each sample is the mean of one batch from
 * runBatch, which clears the event queue afterwards; measure and measurePair throw the warm-up
 * batches away and hand the rest to summarise.
 */
#include "harness.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace {

// Interpolates between the two nearest samples, which must be sorted. For 10, 20, 30, 40 and q =
// 0.25 the position is 0.75, which gives 17.5. A single sample is its own quantile.
double quantile(const std::vector<double> &sorted, double q)
{
    if (sorted.empty())
        return 0;
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const auto above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * fraction;
}

// The batch must be at least 1, as the total is divided by it.
double runBatch(const Plan &plan, const TimedCall &call)
{
    double total = 0;
    for (int i = 0; i < plan.batch; ++i)
        total += call();
    // Repaints and deferred deletions that the calls posted are not part of the figure.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    return total / plan.batch;
}

} // namespace

Figure summarise(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return {quantile(samples, 0.5), quantile(samples, 0.25), quantile(samples, 0.75)};
}

Figure measure(const Plan &plan, const TimedCall &call)
{
    for (int i = 0; i < plan.warmups; ++i)
        runBatch(plan, call);
    std::vector<double> samples;
    for (int i = 0; i < plan.samples; ++i)
        samples.push_back(runBatch(plan, call));
    return summarise(std::move(samples));
}

std::pair<Figure, Figure> measurePair(const Plan &plan, const TimedCall &first, const TimedCall &second)
{
    for (int i = 0; i < plan.warmups; ++i) {
        runBatch(plan, first);
        runBatch(plan, second);
    }
    std::vector<double> a;
    std::vector<double> b;
    for (int i = 0; i < plan.samples; ++i) {
        a.push_back(runBatch(plan, first));
        b.push_back(runBatch(plan, second));
    }
    return {summarise(std::move(a)), summarise(std::move(b))};
}

// The closure keeps the body's own state from call to call, so a body can alternate between two
// steps.
TimedCall timed(std::function<void()> body)
{
    return [body = std::move(body)] {
        QElapsedTimer clock;
        clock.start();
        body();
        return static_cast<double>(clock.nsecsElapsed());
    };
}

// The unit is chosen before rounding, so 999999 ns reads "1000.00 µs".
QString formatDuration(double nanoseconds)
{
    if (nanoseconds >= 1e6)
        return QStringLiteral("%1 ms").arg(nanoseconds / 1e6, 0, 'f', 2);
    if (nanoseconds >= 1e3)
        return QStringLiteral("%1 µs").arg(nanoseconds / 1e3, 0, 'f', 2);
    return QStringLiteral("%1 ns").arg(nanoseconds, 0, 'f', 0);
}
