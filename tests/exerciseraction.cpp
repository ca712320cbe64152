/*
 * Carries out single user actions on live Qt widgets and converts them to and from script text. A
 * script goes through parseScript into Action values, apply performs one of them, and describe
 * turns one back into text for messages. Answers act on the open message box, while the other
 * kinds need a built, visible window. An empty string means success throughout, and a problem
 * comes back as a readable sentence.
 */
#include "exerciseraction.h"

#include "controls.h"
#include "program.h"
#include "window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <map>

namespace {

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The names here are the key words of the script. A map keeps them sorted, so keyNames lists them
// in the same order in each run, whatever the order of the rows below.
const std::map<QString, KeyStroke> &keys()
{
    static const std::map<QString, KeyStroke> table{
        {QStringLiteral("Tab"), {Qt::Key_Tab, Qt::NoModifier}},
        {QStringLiteral("Backtab"), {Qt::Key_Backtab, Qt::ShiftModifier}},
        {QStringLiteral("Return"), {Qt::Key_Return, Qt::NoModifier}},
        {QStringLiteral("Space"), {Qt::Key_Space, Qt::NoModifier}},
        {QStringLiteral("Escape"), {Qt::Key_Escape, Qt::NoModifier}},
        {QStringLiteral("Left"), {Qt::Key_Left, Qt::NoModifier}},
        {QStringLiteral("Right"), {Qt::Key_Right, Qt::NoModifier}},
        {QStringLiteral("Up"), {Qt::Key_Up, Qt::NoModifier}},
        {QStringLiteral("Down"), {Qt::Key_Down, Qt::NoModifier}},
        {QStringLiteral("PageUp"), {Qt::Key_PageUp, Qt::NoModifier}},
        {QStringLiteral("PageDown"), {Qt::Key_PageDown, Qt::NoModifier}},
        {QStringLiteral("Home"), {Qt::Key_Home, Qt::NoModifier}},
        {QStringLiteral("End"), {Qt::Key_End, Qt::NoModifier}},
    };
    return table;
}

// describe and parseScript both read this one table, so a kind's word is the same when written and
// when read. A new kind needs a row here and a case in each switch over Action::Kind.
const std::map<QString, Action::Kind> &kindWords()
{
    static const std::map<QString, Action::Kind> table{
        {QStringLiteral("click"), Action::Kind::Click},       {QStringLiteral("key"), Action::Kind::Key},
        {QStringLiteral("resize"), Action::Kind::Resize},     {QStringLiteral("frame"), Action::Kind::Frame},
        {QStringLiteral("minimise"), Action::Kind::Minimise}, {QStringLiteral("arrow"), Action::Kind::Arrow},
        {QStringLiteral("track"), Action::Kind::Track},       {QStringLiteral("drag"), Action::Kind::Drag},
        {QStringLiteral("close"), Action::Kind::Close},       {QStringLiteral("answer"), Action::Kind::Answer},
    };
    return table;
}

// Looks the table up backwards by a linear search; a kind without a row gives an empty word, which
// parseScript would not accept.
QString kindWord(Action::Kind kind)
{
    for (const auto &[word, k] : kindWords())
        if (k == kind)
            return word;
    return {};
}

// sendEvent delivers at once and leaves ownership with the caller, so both events can live on the
// stack. Whatever the press sets off has run before the release is sent.
void sendKey(QWidget &target, const KeyStroke &stroke)
{
    // A space carries its character as typed input does; the other keys in the table produce no
    // text.
    const QString text = stroke.key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, text);
    QApplication::sendEvent(&target, &release);
}

// Acts on the active modal widget, so an answer names no window. Yes, No and Ok press the button;
// Close and Escape also check whether the box reacted as its kind requires.
QString answerBox(const QString &word)
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return QStringLiteral("no message box is open");
    if (word == QLatin1String("Close") || word == QLatin1String("Escape")) {
        // Only Yes or No answers a question; a box with OK closes by either.
        const bool question = box->button(QMessageBox::Yes) && box->button(QMessageBox::No);
        // Closing may destroy the box. The guarded pointer then turns null, so a destroyed box
        // counts as closed below.
        const QPointer<QMessageBox> answered(box);
        if (word == QLatin1String("Close"))
            box->close();
        else
            sendKey(*box, {Qt::Key_Escape, Qt::NoModifier});
        const bool open = answered && answered->isVisible();
        // The box must stay open exactly when it is a question. Escape on a Yes/No box that stays
        // open gives true and true, which passes; an OK box still open after Close gives true and
        // false, which is reported.
        if (open != question)
            return QStringLiteral("%1 %2 the message box \"%3\"")
                .arg(word, open ? QStringLiteral("left open") : QStringLiteral("closed"), box->text());
        return {};
    }
    const std::map<QString, QMessageBox::StandardButton> buttons{{QStringLiteral("Yes"), QMessageBox::Yes},
                                                                 {QStringLiteral("No"), QMessageBox::No},
                                                                 {QStringLiteral("Ok"), QMessageBox::Ok}};
    const auto found = buttons.find(word);
    // An unknown word and a known button that this box lacks both end as a null button, and so
    // share one error.
    QAbstractButton *button = found == buttons.end() ? nullptr : box->button(found->second);
    if (!button)
        return QStringLiteral("the message box has no button %1").arg(word);
    button->click();
    return {};
}

// Plays a whole thumb drag: press, one move per position, release. whileHeld runs between moves
// with the thumb still down, so it sees states that exist only during a drag.
QString drag(QScrollBar &bar, const std::vector<int> &positions, const std::function<QString()> &whileHeld)
{
    bar.setSliderDown(true);
    QString error;
    // The first error ends the moves, but the release below still runs, so the bar is not left
    // held down. An empty list is a plain press and release.
    for (auto position = positions.begin(); position != positions.end() && error.isEmpty(); ++position) {
        bar.setSliderPosition(*position);
        if (whileHeld)
            error = whileHeld();
    }
    bar.setSliderDown(false);
    return error;
}

QString applyToWindow(Window &window, const Action &action, const std::function<QString()> &whileHeld)
{
    switch (action.kind) {
    case Action::Kind::Click:
        window.control<CommandButton>(action.control).click();
        break;
    // An unknown key name is found only here, since parseScript accepts any word as the key.
    // Without a focus control the event goes to the window itself.
    case Action::Kind::Key: {
        const auto stroke = keys().find(action.word);
        if (stroke == keys().end())
            return QStringLiteral("no key named %1").arg(action.word);
        // The window system delivers keys to the focus control of the active window only.
        QWidget *focus = window.isActiveWindow() ? QApplication::focusWidget() : nullptr;
        sendKey(focus ? *focus : window, stroke->second);
        break;
    }
    case Action::Kind::Resize:
        window.resizeClient(action.width, action.height);
        break;
    // Unlike Resize, which passes twips to resizeClient, this sets the widget's size in pixels and
    // drops fractions: 300.7 becomes 300.
    case Action::Kind::Frame:
        window.resize(static_cast<int>(action.width), static_cast<int>(action.height));
        break;
    case Action::Kind::Arrow:
    // Only the sign of the direction counts. Arrow -1 becomes a single step back and Track +1 a
    // page step forward; zero would count as back.
    case Action::Kind::Track: {
        const bool arrow = action.kind == Action::Kind::Arrow;
        const auto step = action.direction > 0
                              ? (arrow ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderPageStepAdd)
                              : (arrow ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderPageStepSub);
        window.control<ScrollBar>(action.control).qScrollBar()->triggerAction(step);
        break;
    }
    case Action::Kind::Drag:
        return drag(*window.control<ScrollBar>(action.control).qScrollBar(), action.positions, whileHeld);
    // Minimising and restoring form one step, so the next step does not meet a minimised window.
    case Action::Kind::Minimise:
        window.showMinimized();
        window.showNormal();
        break;
    case Action::Kind::Close:
        window.close();
        break;
    // apply hands answers to answerBox before it comes here, so the case only completes the
    // switch.
    case Action::Kind::Answer:
        break;
    }
    return {};
}

} // namespace

const std::vector<QString> &keyNames()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> all;
        for (const auto &entry : keys())
            all.push_back(entry.first);
        return all;
    }();
    return names;
}

// Writes the words in the order parseScript reads them. An answer leaves out the window, and a
// direction is reduced to its sign, so a drag reads like "drag W HScroll1 10 20".
QString describe(const Action &action)
{
    QStringList words{kindWord(action.kind)};
    if (action.kind != Action::Kind::Answer)
        words << action.window;
    switch (action.kind) {
    case Action::Kind::Click:
        words << action.control;
        break;
    case Action::Kind::Key:
    case Action::Kind::Answer:
        words << action.word;
        break;
    case Action::Kind::Resize:
    case Action::Kind::Frame:
        words << QString::number(action.width) << QString::number(action.height);
        break;
    case Action::Kind::Arrow:
    case Action::Kind::Track:
        words << action.control << (action.direction > 0 ? QStringLiteral("+1") : QStringLiteral("-1"));
        break;
    case Action::Kind::Drag:
        words << action.control;
        for (int position : action.positions)
            words << QString::number(position);
        break;
    case Action::Kind::Minimise:
    case Action::Kind::Close:
        break;
    }
    return words.join(QLatin1Char(' '));
}

// One bad step rejects the whole script, while an empty script gives an empty list. Empty parts
// are skipped, so "close W;" parses, but a part of spaces alone has no words and fails.
std::optional<std::vector<Action>> parseScript(const QString &script)
{
    std::vector<Action> actions;
    for (const QString &text : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty() || !kindWords().contains(words[0]))
            return std::nullopt;
        Action action{.kind = kindWords().at(words[0])};
        const bool answer = action.kind == Action::Kind::Answer;
        const bool windowOnly = action.kind == Action::Kind::Close || action.kind == Action::Kind::Minimise;
        // Guards the indexing below: answers, Close and Minimise need two words, the rest three.
        // Later words are read with value(), which gives an empty string when missing, and that
        // fails to convert to a number.
        if (words.size() < 2 || (!answer && !windowOnly && words.size() < 3))
            return std::nullopt;
        (answer ? action.word : action.window) = words[1];
        bool ok = true;
        switch (action.kind) {
        case Action::Kind::Click:
            action.control = words[2];
            break;
        case Action::Kind::Key:
            action.word = words[2];
            break;
        case Action::Kind::Resize:
        case Action::Kind::Frame: {
            bool height = false;
            action.width = words.value(2).toDouble(&ok);
            action.height = words.value(3).toDouble(&height);
            // Both numbers must convert and nothing may follow them: "resize W 4800" and "resize W
            // 4800 3600 1" are both rejected.
            ok = ok && height && words.size() == 4;
            break;
        }
        case Action::Kind::Arrow:
        case Action::Kind::Track:
            action.control = words[2];
            action.direction = words.value(3).toInt(&ok);
            break;
        case Action::Kind::Drag:
            action.control = words[2];
            // Stops at the first word that is no integer, because a later good number would set ok
            // to true again. No positions at all is accepted.
            for (qsizetype i = 3; i < words.size() && ok; ++i)
                action.positions.push_back(words[i].toInt(&ok));
            break;
        case Action::Kind::Minimise:
        case Action::Kind::Close:
        case Action::Kind::Answer:
            break;
        }
        if (!ok)
            return std::nullopt;
        actions.push_back(action);
    }
    return actions;
}

// Answers go first because their window field is empty and would fail the visibility test.
QString apply(Program &program, const Action &action, const std::function<QString()> &whileHeld)
{
    if (action.kind == Action::Kind::Answer)
        return answerBox(action.word);
    // isBuilt is asked first, so window() is called only for a window that is already built.
    if (!program.isBuilt(action.window) || !program.window(action.window).isVisible())
        return QStringLiteral("%1 is not shown").arg(action.window);
    // A RuntimeError raised during the action becomes an error text that starts with the step in
    // script form.
    try {
        return applyToWindow(program.window(action.window), action, whileHeld);
    } catch (const RuntimeError &error) {
        return QStringLiteral("%1: %2").arg(describe(action), error.message());
    }
}
