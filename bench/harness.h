#pragma once

#include <QString>

#include <functional>
#include <vector>

// How many times a figure is taken: untimed warm-up samples first, then the kept samples,
// each the mean of a batch of calls (batches lift short calls above the clock's resolution).
struct Plan {
    int warmups = 3;
    int samples = 25;
    int batch = 1;
};

// Median and quartiles of the kept samples, in nanoseconds per call.
struct Figure {
    double median = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
    // The spread: the interquartile range as a share of the median.
    double spread() const { return median > 0 ? (upperQuartile - lowerQuartile) / median : 0; }
};

// One timed call: does its untimed set-up, then returns the nanoseconds of the part it times.
using TimedCall = std::function<double()>;

Figure summarise(std::vector<double> samples);

// Takes a figure; between runs whatever the call left behind (posted events) is processed untimed.
Figure measure(const Plan &plan, const TimedCall &call);

// Takes two figures with their samples interleaved, so that a change of load on the machine
// falls on both alike.
std::pair<Figure, Figure> measurePair(const Plan &plan, const TimedCall &first, const TimedCall &second);

// Times a callable that needs no set-up of its own.
TimedCall timed(std::function<void()> body);

QString formatDuration(double nanoseconds);
