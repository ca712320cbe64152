/*
 * Runs the program and its plain counterpart as separate processes and adds the start-up and peak
 * memory rows. runProcess spawns one child with its standard output on a pipe, waits for its end
 * and parses the reported lines. The start-up rows take their runs in pairs through measurePair,
 * the memory rows a median through medianPeak, and the argument given to the plain program picks
 * the baseline. A child that fails or omits a needed line raises an exception, which ends the
 * group but leaves the rows already added in the table.
 */
#include "childreport.h"
#include "figures.h"
#include "pages.h"
#include "plainwindow.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Both limits are also written out in the target texts of the rows, so a change here must be made
// there too.
constexpr double StartupTarget = 1.3;
constexpr double MemoryFactor = 1.5;

struct ProcessRun {
    std::optional<double> shownNs;  // from just before the spawn to the child's report that it is shown
    long peakKilobytes = 0;
};

// Starts a program and waits for its end; the program reports when its window was shown and
// its own peak resident memory.
ProcessRun runProcess(const char *path, const char *argument = nullptr)
{
    // posix_spawn() takes pointers to non-const characters but does not write to the strings,
    // hence the casts.
    std::vector<char *> argv{const_cast<char *>(path)};
    if (argument)
        argv.push_back(const_cast<char *>(argument));
    // The argument list must end with a null pointer.
    argv.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the pipe's write end becomes standard output, where childreport prints.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const long long started = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end, or the read loop below would never see the end
    // of the output.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error(std::string("cannot start ") + path);
    }
    int status = 0;
    // The child is waited for before its output is read, so what it prints must fit in the pipe's
    // buffer, as the short report lines do. An end by a signal or a non-zero exit status counts as
    // a failure.
    const bool ended = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    long peak = 0;
    // The labels are searched for anywhere in the text, so other output before them does no harm.
    const std::size_t shownAt = text.find("shown-ns ");
    const std::size_t peakAt = text.find("peak-kib ");
    // The peak line is required of every child. The shown line may be absent, as in the plain
    // program's --all run, and then shownNs stays empty.
    if (!ended || peakAt == std::string::npos || std::sscanf(text.c_str() + peakAt, "peak-kib %ld", &peak) != 1)
        throw std::runtime_error(std::string(path) + " did not end cleanly");
    ProcessRun run{.peakKilobytes = peak};
    long long shown = 0;
    if (shownAt != std::string::npos && std::sscanf(text.c_str() + shownAt, "shown-ns %lld", &shown) == 1)
        run.shownNs = static_cast<double>(shown - started);
    return run;
}

// Memory takes a third of the process samples and no warm-ups: 15 samples give 5 runs, of which
// the one at index 2 is the median. With 1 sample the division gives 0, and the lower bound still
// makes one run.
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
    // Wraps a run as a timed call for measurePair. The figure is the time that the run reports, so
    // the child's teardown and the reading of the pipe are left out.
    const auto shown = [](const char *path, const char *argument) {
        return [path, argument] {
            const std::optional<double> shownNs = runProcess(path, argument).shownNs;
            if (!shownNs)
                throw std::runtime_error(std::string(path) + " did not report its window shown");
            return *shownNs;
        };
    };
    // The plain program does the same minimum: the welcome box, then the main menu's window
    // with its controls as plain widgets, in the same fonts.
    const auto [startup, plainStartup] =
        measurePair(settings.processes, shown(STARTUP_PROGRAM, nullptr), shown(PLAIN_PROGRAM, "--menu"));
    const double ratio = startup.median / plainStartup.median;
    table.add({QStringLiteral("5 start-up to the menu shown"),
               QStringLiteral("exec to the menu painted; plain: box + the menu as plain widgets"), describe(startup),
               describe(plainStartup), ratioText(ratio), QStringLiteral("≤ 1.3"), ratio <= StartupTarget});
    // Against a window with nothing in it the difference is the menu's content, drawn the first time.
    const auto [again, plainEmpty] =
        measurePair(settings.processes, shown(STARTUP_PROGRAM, nullptr), shown(PLAIN_PROGRAM, nullptr));
    // An empty target with no verdict makes this row informative only; the row before it carries
    // the limit.
    table.add({QStringLiteral("5 start-up to the menu shown"),
               QStringLiteral("exec to the menu painted; plain: box + empty window"), describe(again),
               describe(plainEmpty), ratioText(again.median / plainEmpty.median), {}, std::nullopt});

    // The children report KiB, and the factor turns that into bytes, the unit of the picture
    // total.
    const double peak = 1024.0 * medianPeak(settings, STARTUP_PROGRAM, "--open-all");
    const double plainPeak = 1024.0 * medianPeak(settings, PLAIN_PROGRAM, "--menu");
    const double plainEmptyPeak = 1024.0 * medianPeak(settings, PLAIN_PROGRAM, nullptr);
    const double plainTourPeak = 1024.0 * medianPeak(settings, PLAIN_PROGRAM, "--all");
    const double pictures = static_cast<double>(programPictureBytes());
    // The pictures are added after the factor, not scaled by it: a baseline of 60 MiB with 10 MiB
    // of pictures allows 1.5 × 60 + 10 = 100 MiB.
    const double allowed = MemoryFactor * plainPeak + pictures;
    const QString opened = QStringLiteral("every window opened once; plain: ");
    table.add({QStringLiteral("6 peak resident memory"),
               opened + QStringLiteral("box + the menu as plain widgets; pictures %1").arg(megabytes(pictures)),
               megabytes(peak), megabytes(plainPeak), ratioText(peak / plainPeak),
               QStringLiteral("≤ 1.5 × baseline + pictures = %1").arg(megabytes(allowed)), peak <= allowed});
    table.add({QStringLiteral("6 peak resident memory"), opened + QStringLiteral("box + empty window"),
               megabytes(peak), megabytes(plainEmptyPeak), ratioText(peak / plainEmptyPeak), {}, std::nullopt});
    // Plain widgets keep every window's backing store while it is hidden; the program gives it back.
    table.add({QStringLiteral("6 peak resident memory"), opened + QStringLiteral("the same windows as plain widgets"),
               megabytes(peak), megabytes(plainTourPeak), ratioText(peak / plainTourPeak), {}, std::nullopt});
}
