#pragma once

#include "harness.h"
#include "program.h"
#include "table.h"

#include <vector>

// How hard each group of figures is taken; the quick settings only prove that every
// figure still runs.
struct Settings {
    Plan windows;   // building and first showing a window
    Plan passes;    // one layout pass or pan, microseconds
    Plan paints;    // one repaint of a page into an image
    Plan processes; // one whole process
    static Settings full();
    static Settings brief();
};

// The program's window kinds, with the main menu's welcome box left out of its Load: the box
// belongs to start-up, which the process figures measure whole.
std::vector<WindowKind> benchKinds();
bool isScrollingPage(const WindowKind &kind);

void addWindowFigures(const Settings &settings, Table &table);
void addScrollingFigures(const Settings &settings, Table &table);
void addGrowthFigures(const Settings &settings, Table &table);
void addProcessFigures(const Settings &settings, Table &table);
