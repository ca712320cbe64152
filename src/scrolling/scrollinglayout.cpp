#include "scrollinglayout.h"

#include "window.h"

void attachScrollingLayout(Window &, Program &) {}
