/*
 * Prints a measured child's report lines through stdio; the last call flushes them and ends the
 * process.
 */
#include "childreport.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void reportShown()
{
    std::printf("shown-ns %lld\n", monotonicNs());
}

void reportPeakMemoryAndEnd()
{
    long peak = 0;
    if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1)
                break;
        std::fclose(status);
    }
    std::printf("peak-kib %ld\n", peak);
    // _Exit() need not flush stdio, so lines still buffered for a pipe could be lost without this.
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
