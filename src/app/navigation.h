#pragma once

#include "program.h"

#include <span>

// Every button that runs SwitchPage, with its window and its target.
std::span<const NavigationButton> navigationButtons();
