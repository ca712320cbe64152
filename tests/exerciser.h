#pragma once

#include "exerciseraction.h"
#include "exerciserinvariants.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <optional>
#include <random>
#include <set>
#include <vector>

class QEventLoop;
class QMessageBox;
class Window;

struct ExerciserOutcome {
    qint64 steps = 0;
    bool ended = false;      // the program ended through the exit question
    QString failure;         // empty when every step kept every invariant
    std::set<QString> shown; // the windows that the run brought up
    std::size_t trail = 0;   // a hash of every step taken, equal for equal runs
};

// Drives the whole program with user events, one step at a time, and checks the invariants
// after each step. Each step posts the next before it acts, so the steps go on inside the
// message boxes' own event loops as a user's clicks would. After its steps the run leaves by
// the exit button, answers Yes, and expects the program to end.
class Exerciser {
public:
    explicit Exerciser(Program &program);
    ~Exerciser();

    // Random steps from the seed; the same seed gives the same steps.
    ExerciserOutcome runRandom(quint64 seed, qint64 steps);
    // The given steps, then the way out.
    ExerciserOutcome runScript(std::vector<Action> script);

private:
    ExerciserOutcome run();
    void step();
    void scheduleStep();
    std::optional<Action> nextAction(QMessageBox *box);
    Action randomAction(Window &window);
    Action randomAnswer(const QMessageBox &box);
    Action randomResize(const Window &window);
    std::optional<Action> randomScroll(const Window &window);
    std::optional<Action> randomFrame(const Window &window);
    std::optional<Action> randomClick(const Window &window);
    Action leavingAction(QMessageBox *box, Window *shown);
    Window *shownWindow() const;
    void fail(const QString &what);
    int pick(int count);

    Program &m_program;
    InvariantChecker m_checker;
    std::vector<WindowKind> m_kinds;
    bool m_trace;      // prints every step as it is taken
    QObject m_context; // owns the pending step
    QEventLoop *m_loop = nullptr;
    std::mt19937_64 m_random;
    std::optional<quint64> m_seed;
    std::vector<Action> m_script;
    std::size_t m_budget = 0;
    qint64 m_step = 0;
    int m_leavingSteps = 0;
    bool m_stopping = false;
    bool m_ended = false;
    QPointer<QMessageBox> m_answered;
    std::deque<QString> m_recent;
    ExerciserOutcome m_outcome;
};
