#include "pages.h"

const WindowDescription &f355Description()
{
    static const WindowDescription window{
        .name = "F355", .caption = "TBD", .clientWidth = 12645, .clientHeight = 9645};
    return window;
}

const WindowDescription &form5Description()
{
    static const WindowDescription window{
        .name = "Form5", .caption = "TBD", .clientWidth = 6000, .clientHeight = 6000};
    return window;
}
