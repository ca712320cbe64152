/*
 * A fixed table links a button on one window to the window it opens, and callers get it as a span
 * over static storage that stays valid until the program ends.
 */
#include "navigation.h"

namespace {

// Names are matched as text: a button the window lacks throws when that window is built, a wrong
// target only when the button is clicked.
constexpr NavigationButton buttons[] = {
    {"主題單", "Command3", "EVO3"},
    {"主題單", "Command4", "EVO4"},
    {"主題單", "Command5", "EVO7"},
    {"主題單", "Command6", "EVO歷史"},
    {"主題單", "Command1", "F355"},
    {"主題單", "Command7", "Form1"},
    {"主題單", "Command8", "MotoRex"},
    {"主題單", "Command9", "Form2"},
    {"主題單", "Command10", "Form3"},
    {"主題單", "Command11", "Form8"},
    {"EVO3", "Command1", "主題單"},
    {"EVO4", "Command1", "主題單"},
    {"EVO7", "Command1", "主題單"},
    {"EVO7", "Command2", "Form4"},
    {"EVO歷史", "Command1", "主題單"},
    {"F355", "Command1", "主題單"},
    {"F355", "Command2", "Form5"},
    {"Form1", "Command1", "主題單"},
    {"Form1", "Command2", "Form6"},
    {"MotoRex", "Command1", "主題單"},
    {"MotoRex", "Command2", "Form7"},
    {"Form2", "Command1", "主題單"},
    {"Form3", "Command1", "主題單"},
    {"Form4", "Command1", "EVO7"},
    {"Form5", "Command1", "F355"},
    {"Form6", "Command1", "Form1"},
    {"Form7", "Command1", "MotoRex"},
    {"Form8", "Command1", "主題單"},
};

} // namespace

std::span<const NavigationButton> navigationButtons()
{
    return buttons;
}
