/*
 * Drives the program with random or scripted user actions and checks its invariants after them.
 * runRandom and runScript choose the source of actions and the budget, then run enters an event
 * loop in which each step schedules the next before it acts. That order lets steps continue inside
 * the nested loop of a message box that an action opens. Once the budget is spent, further steps
 * try to leave the program in the normal way. The first failure is recorded and stops the run,
 * which quits its loop only when no message box is open.
 */
#include "exerciser.h"

#include "controls.h"
#include "pages.h"
#include "runtimeerror.h"
#include "window.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace {

constexpr std::size_t RecentSteps = 40;
constexpr int MostLeavingSteps = 40;
const QString welcomeText = QStringLiteral("Ostrapen專題報告:Dravelin");

QMessageBox *openBox()
{
    // A modal widget of another type, or a box already hidden, counts as no box.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

Action answer(const QString &word)
{
    return {.kind = Action::Kind::Answer, .word = word};
}

} // namespace

Exerciser::Exerciser(Program &program)
    : m_program(program), m_checker(program), m_kinds(allWindowKinds()),
      m_trace(qEnvironmentVariableIsSet("DRAVELIN_EXERCISER_TRACE"))
{
    setFatalErrorHandler([this](const RuntimeError &error) {
        fail(QStringLiteral("run-time error %1 ends the program: %2").arg(error.number()).arg(error.message()));
    });
    program.setEndHandler([this] {
        // m_step already includes the action being applied, so an end caused by the last budgeted
        // action, or by a leaving action, is not a failure.
        if (static_cast<std::size_t>(m_step) < m_budget)
            fail(QStringLiteral("the program ended before the run was over"));
        m_ended = true;
    });
}

Exerciser::~Exerciser()
{
    // Both handlers capture this, so they must be replaced before the object goes away.
    setFatalErrorHandler({});
    m_program.setEndHandler([] {});
}

ExerciserOutcome Exerciser::runRandom(quint64 seed, qint64 steps)
{
    // Holding a seed, even 0, is what makes nextAction draw random actions instead of reading the
    // script.
    m_seed = seed;
    m_random.seed(seed);
    m_budget = static_cast<std::size_t>(steps);
    return run();
}

ExerciserOutcome Exerciser::runScript(std::vector<Action> script)
{
    m_script = std::move(script);
    m_budget = m_script.size();
    return run();
}

ExerciserOutcome Exerciser::run()
{
    QEventLoop loop;
    // step quits the run through this pointer, which is set only while the loop exists.
    m_loop = &loop;
    scheduleStep();
    loop.exec();
    m_loop = nullptr;
    m_outcome.steps = m_step;
    m_outcome.ended = m_ended;
    return m_outcome;
}

void Exerciser::scheduleStep()
{
    QTimer::singleShot(0, &m_context, [this] { step(); });
}

void Exerciser::step()
{
    QMessageBox *box = openBox();
    // Returning before scheduleStep leaves no further timer pending when the loop quits.
    if ((m_stopping || m_ended) && !box) {
        m_loop->quit();
        return;
    }
    scheduleStep();
    // A box that was answered closes only once its own event loop has returned.
    if (m_answered && !box)
        return;
    if (m_stopping || m_ended) {
        // An open box would keep the run from quitting, so it is dismissed here without counting a
        // step or asking nextAction.
        m_answered = box;
        apply(m_program, answer(box->button(QMessageBox::No) ? QStringLiteral("No") : QStringLiteral("Escape")));
        return;
    }
    // The user meets a shown window once the window system has made it active, as it does for
    // a new window or one the user turns to; the offscreen platform leaves that to the caller.
    // A window without a client area is not mapped and stays inactive.
    if (Window *shown = shownWindow(); !box && shown && !shown->isActiveWindow() && !shown->size().isEmpty())
        QApplication::setActiveWindow(shown);
    const std::optional<Action> action = nextAction(box);
    // nextAction has already called fail when it returns nothing; the step scheduled above winds
    // the run down.
    if (!action)
        return;
    // Counted before apply, because apply may stay inside a box's event loop while later steps
    // run. Those nested steps must already see the next number, which is also the next index into
    // the script.
    ++m_step;
    m_recent.push_back(describe(*action));
    // Each hash is seeded with the previous one, so the trail depends on every step and its order,
    // although m_recent keeps only the last 40.
    m_outcome.trail = qHash(m_recent.back(), m_outcome.trail);
    if (m_trace)
        qInfo("step %lld: %s", m_step, qPrintable(m_recent.back()));
    if (m_recent.size() > RecentSteps)
        m_recent.pop_front();
    if (action->kind == Action::Kind::Answer)
        m_answered = box;
    if (const QString error = apply(m_program, *action, [this] { return m_checker.check(); }); !error.isEmpty())
        fail(error);
    // Steps nested inside apply may have stopped or ended the run by now, so the windows are not
    // examined any more.
    if (m_stopping || m_ended)
        return;
    if (Window *shown = shownWindow())
        m_outcome.shown.insert(shown->kindName());
    if (const QString broken = m_checker.check(); !broken.isEmpty())
        fail(broken);
}

std::optional<Action> Exerciser::nextAction(QMessageBox *box)
{
    if (box && box->text() == welcomeText) {
        fail(QStringLiteral("the welcome box came again: the menu was loaded twice"));
        return std::nullopt;
    }
    if (static_cast<std::size_t>(m_step) >= m_budget) {
        // Leaving can take several steps, such as closing a page, clicking the menu's button and
        // answering the box. The limit turns an endless attempt into a failure.
        if (++m_leavingSteps > MostLeavingSteps) {
            fail(QStringLiteral("the exit button and Yes did not end the program"));
            return std::nullopt;
        }
        return leavingAction(box, shownWindow());
    }
    // The budget equals the script's size and was tested above, so the index is in range. A script
    // gets no automatic answers and has to answer boxes itself.
    if (!m_seed)
        return m_script[static_cast<std::size_t>(m_step)];
    if (box)
        return randomAnswer(*box);
    Window *shown = shownWindow();
    if (!shown) {
        fail(QStringLiteral("no window of the program is shown"));
        return std::nullopt;
    }
    return randomAction(*shown);
}

Action Exerciser::leavingAction(QMessageBox *box, Window *shown)
{
    if (box)
        return answer(box->button(QMessageBox::Yes) ? QStringLiteral("Yes") : QStringLiteral("Ok"));
    const QString menu = QString::fromUtf8(Program::StartWindow);
    if (shown && shown->kindName() == menu)
        return {.kind = Action::Kind::Click, .window = menu, .control = QStringLiteral("Command2")};
    // A page closed by its title bar goes back to the menu.
    return {.kind = Action::Kind::Close, .window = shown ? shown->kindName() : menu};
}

Action Exerciser::randomAnswer(const QMessageBox &box)
{
    // Yes to the exit question is kept for the end of the run.
    std::vector<QString> answers{QStringLiteral("Escape"), QStringLiteral("Close")};
    if (box.button(QMessageBox::No))
        answers.push_back(QStringLiteral("No"));
    if (box.button(QMessageBox::Ok))
        answers.push_back(QStringLiteral("Ok"));
    return answer(answers[static_cast<std::size_t>(pick(static_cast<int>(answers.size())))]);
}

Action Exerciser::randomAction(Window &window)
{
    // Weights in per cent; a click needs a button on the client area, a scroll a shown bar.
    std::vector<std::pair<int, std::function<std::optional<Action>()>>> choices{
        {25, [&] { return randomClick(window); }},
        {25, [&] { return randomScroll(window); }},
        {15, [&] { return randomResize(window); }},
        {3, [&] { return randomFrame(window); }},
        {2, [&] { return Action{.kind = Action::Kind::Minimise, .window = window.kindName()}; }},
        {5, [&] { return Action{.kind = Action::Kind::Close, .window = window.kindName()}; }},
    };
    // The weights add up to 75, so rolls of 75 and above fall through to a key press. A roll of 60
    // becomes 35, then 10, then -5, which selects the resize.
    int roll = pick(100);
    for (const auto &[weight, choose] : choices) {
        if ((roll -= weight) >= 0)
            continue;
        if (auto action = choose())
            return *action;
        // A choice that is not possible now, such as a scroll with no bar shown, also becomes a
        // key press.
        break;
    }
    const QString key = keyNames()[static_cast<std::size_t>(pick(static_cast<int>(keyNames().size())))];
    return {.kind = Action::Kind::Key, .window = window.kindName(), .word = key};
}

std::optional<Action> Exerciser::randomFrame(const Window &window)
{
    // One draw in four is an extreme, 0 or 4000 pixels; the others lie between 0 and 1500.
    const auto pixels = [this] { return double(pick(4) == 0 ? pick(2) * 4000 : pick(1501)); };
    const double width = pixels();
    return Action{.kind = Action::Kind::Frame, .window = window.kindName(), .width = width, .height = pixels()};
}

std::optional<Action> Exerciser::randomClick(const Window &window)
{
    std::vector<QString> buttons;
    // Partial overlap with the client area is enough; a button panned or resized wholly out of
    // view is left out.
    for (const Control *c : window.controls())
        if (c->kind() == ControlKind::CommandButton && c->visible() &&
            c->widget()->geometry().intersects(window.rect()))
            buttons.push_back(c->name());
    if (buttons.empty())
        return std::nullopt;
    return Action{.kind = Action::Kind::Click,
                  .window = window.kindName(),
                  .control = buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))]};
}

Action Exerciser::randomResize(const Window &window)
{
    const bool scrolling = InvariantChecker::isScrolling(window.description());
    const double twipsPerPixel = window.twipsPerPixel();
    // On a scrolling page, rolls 0 to 3 take a threshold size, used without conversion. Roll 4, or
    // 0 to 4 on other pages, gives 0 or 4000 pixels; 5 to 7 give up to 1000 and 8 or 9 up to 4000.
    // Pixel sizes are multiplied into twips.
    const auto size = [&](const std::vector<double> &thresholds) {
        const int roll = pick(10);
        if (scrolling && roll < 4)
            return thresholds[static_cast<std::size_t>(pick(static_cast<int>(thresholds.size())))];
        if (roll < 5)
            return pick(2) * 4000 * twipsPerPixel;
        return pick(roll < 8 ? 1001 : 4001) * twipsPerPixel;
    };
    const double width = size(InvariantChecker::thresholdWidths(window.description()));
    const double height = size(InvariantChecker::thresholdHeights(window.description()));
    return {.kind = Action::Kind::Resize, .window = window.kindName(), .width = width, .height = height};
}

std::optional<Action> Exerciser::randomScroll(const Window &window)
{
    std::vector<const ScrollBar *> bars;
    for (const Control *c : window.controls())
        if (auto *bar = dynamic_cast<const ScrollBar *>(c); bar && bar->visible())
            bars.push_back(bar);
    if (bars.empty())
        return std::nullopt;
    const ScrollBar &bar = *bars[static_cast<std::size_t>(pick(static_cast<int>(bars.size())))];
    Action action{.window = window.kindName(), .control = bar.name(), .direction = pick(2) ? 1 : -1};
    const int roll = pick(10);
    // Four rolls in ten give an arrow, three a track and three a drag.
    action.kind = roll < 4 ? Action::Kind::Arrow : roll < 7 ? Action::Kind::Track : Action::Kind::Drag;
    // A drag visits 2 to 6 positions; adding 1 to the maximum lets the bar's end itself be drawn.
    if (action.kind == Action::Kind::Drag)
        for (int i = 2 + pick(5); i > 0; --i)
            action.positions.push_back(pick(bar.max() + 1));
    return action;
}

Window *Exerciser::shownWindow() const
{
    // The first visible window in list order wins, so the main menu takes precedence if several
    // are shown.
    for (const WindowKind &kind : m_kinds) {
        const QString name = QString::fromUtf8(kind.description.name);
        if (m_program.isBuilt(name) && m_program.window(name).isVisible())
            return &m_program.window(name);
    }
    return nullptr;
}

void Exerciser::fail(const QString &what)
{
    m_stopping = true;
    // Later failures may only follow from the first, so its message and step list are kept.
    if (!m_outcome.failure.isEmpty())
        return;
    const QString where = m_seed ? QStringLiteral("seed %1, step %2").arg(*m_seed).arg(m_step)
                                 : QStringLiteral("script step %1").arg(m_step);
    QStringList recent(m_recent.begin(), m_recent.end());
    m_outcome.failure =
        QStringLiteral("%1: %2\nthe last steps: %3").arg(where, what, recent.join(QStringLiteral("; ")));
}

int Exerciser::pick(int count)
{
    // Both bounds are inclusive, so the result is 0 to count - 1 and count must be at least 1;
    // callers test for empty lists first where these can occur. Random choices all come through
    // here, so a seed repeats its draws with the same standard library.
    return std::uniform_int_distribution<int>(0, count - 1)(m_random);
}
