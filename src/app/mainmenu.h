#pragma once

#include "program.h"

// The start-up window 主題單: title banner, clock line, page buttons and the exit button.
WindowKind mainMenuKind();
