#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Program;

// One user event of the exerciser. Its text form is also the script syntax of the regression
// rows, so a step printed by a failing run can be pasted back as a row:
//   click W BUTTON | key W KEY | resize W WIDTH HEIGHT (client twips) | frame W WIDTH HEIGHT (pixels)
//   minimise W (and restore it) | arrow W BAR +1|-1 | track W BAR +1|-1 | drag W BAR P1 P2 ...
//   close W | answer Yes|No|Ok|Escape|Close (by the box's title bar)
struct Action {
    enum class Kind { Click, Key, Resize, Frame, Minimise, Arrow, Track, Drag, Close, Answer };
    Kind kind = Kind::Key;
    QString window;
    QString control;
    QString word; // the key's name, or the answer
    double width = 0;
    double height = 0;
    int direction = 1;
    std::vector<int> positions;
};

QString describe(const Action &action);

// Steps separated by "; "; nothing when a step does not parse.
std::optional<std::vector<Action>> parseScript(const QString &script);

// The keys the exerciser presses, by their names in the script.
const std::vector<QString> &keyNames();

// Carries the action out on the program as the user would; an error text when it cannot be
// carried out (its window is not shown, a control is missing, no message box is open) or when
// whileHeld, run after each move of a dragged thumb, reports one.
QString apply(Program &program, const Action &action, const std::function<QString()> &whileHeld = {});
