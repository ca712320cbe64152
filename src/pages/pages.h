#pragma once

#include "program.h"

#include <vector>

// The descriptions of the fourteen page windows.
const WindowDescription &evo3Description();
const WindowDescription &evo4Description();
const WindowDescription &evo7Description();
const WindowDescription &form4Description();
const WindowDescription &evoHistoryDescription();
const WindowDescription &f355Description();
const WindowDescription &form5Description();
const WindowDescription &form1Description();
const WindowDescription &form6Description();
const WindowDescription &motoRexDescription();
const WindowDescription &form7Description();
const WindowDescription &form2Description();
const WindowDescription &form3Description();
const WindowDescription &form8Description();

// Every window kind of the program, the main menu first.
std::vector<WindowKind> allWindowKinds();
