#include "figures.h"
#include "pages.h"
#include "plainwindow.h"

#include <QElapsedTimer>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr double StartupTarget = 1.3;
constexpr double MemoryFactor = 1.5;

struct ProcessRun {
    double wallNs = 0;
    long peakKilobytes = 0;
};

// Starts a program and waits for its end; the program reports its own peak resident memory.
ProcessRun runProcess(const char *path, const char *argument = nullptr)
{
    std::vector<char *> argv{const_cast<char *>(path)};
    if (argument)
        argv.push_back(const_cast<char *>(argument));
    argv.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error(std::string("cannot start ") + path);
    }
    int status = 0;
    const bool ended = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double wall = static_cast<double>(clock.nsecsElapsed());
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    long peak = 0;
    if (!ended || std::sscanf(text.c_str(), "peak-kib %ld", &peak) != 1)
        throw std::runtime_error(std::string(path) + " did not end cleanly");
    return {wall, peak};
}

long medianPeak(const Settings &settings, const char *path, const char *argument)
{
    std::vector<long> peaks;
    for (int i = 0; i < std::max(1, settings.processes.samples / 3); ++i)
        peaks.push_back(runProcess(path, argument).peakKilobytes);
    std::sort(peaks.begin(), peaks.end());
    return peaks[peaks.size() / 2];
}

QString megabytes(double bytes)
{
    return QStringLiteral("%1 MiB").arg(bytes / (1024.0 * 1024.0), 0, 'f', 1);
}

qint64 programPictureBytes()
{
    std::vector<const WindowDescription *> descriptions;
    for (const WindowKind &kind : allWindowKinds())
        descriptions.push_back(&kind.description);
    return PlainPictures(descriptions).programPictureBytes();
}

} // namespace

void addProcessFigures(const Settings &settings, Table &table)
{
    const auto wall = [](const char *path, const char *argument) {
        return [path, argument] { return runProcess(path, argument).wallNs; };
    };
    const auto [startup, plainStartup] =
        measurePair(settings.processes, wall(STARTUP_PROGRAM, nullptr), wall(PLAIN_PROGRAM, nullptr));
    const double ratio = startup.median / plainStartup.median;
    table.add({QStringLiteral("5 start-up to the menu shown"),
               QStringLiteral("whole process; plain: box + empty window"), describe(startup), describe(plainStartup),
               ratioText(ratio), QStringLiteral("≤ 1.3"), ratio <= StartupTarget});
    // The same start-up against plain widgets showing the menu's own texts in its fonts: what
    // is left is the program's own doing.
    const auto [again, plainMenu] =
        measurePair(settings.processes, wall(STARTUP_PROGRAM, nullptr), wall(PLAIN_PROGRAM, "--menu"));
    table.add({QStringLiteral("5 start-up to the menu shown"),
               QStringLiteral("whole process; plain: box + the menu as plain widgets"), describe(again),
               describe(plainMenu), ratioText(again.median / plainMenu.median), {}, std::nullopt});

    const double peak = 1024.0 * medianPeak(settings, STARTUP_PROGRAM, "--open-all");
    const double plainPeak = 1024.0 * medianPeak(settings, PLAIN_PROGRAM, nullptr);
    const double plainTourPeak = 1024.0 * medianPeak(settings, PLAIN_PROGRAM, "--all");
    const double pictures = static_cast<double>(programPictureBytes());
    const double allowed = MemoryFactor * plainPeak + pictures;
    table.add(
        {QStringLiteral("6 peak resident memory"),
         QStringLiteral("every window opened once; plain: box + empty window; pictures %1").arg(megabytes(pictures)),
         megabytes(peak), megabytes(plainPeak), ratioText(peak / plainPeak),
         QStringLiteral("≤ 1.5 × baseline + pictures = %1").arg(megabytes(allowed)), peak <= allowed});
    // Every shown window keeps a backing store of its size while hidden, in plain Qt as well.
    table.add({QStringLiteral("6 peak resident memory"),
               QStringLiteral("every window opened once; plain: the same windows as plain widgets"),
               megabytes(peak), megabytes(plainTourPeak), ratioText(peak / plainTourPeak), {}, std::nullopt});
}
