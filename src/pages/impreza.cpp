#include "pages.h"

const WindowDescription &form1Description()
{
    static const WindowDescription window{
        .name = "Form1", .caption = "TBD", .clientWidth = 10995, .clientHeight = 7815};
    return window;
}

const WindowDescription &form6Description()
{
    static const WindowDescription window{
        .name = "Form6", .caption = "TBD", .clientWidth = 6000, .clientHeight = 6000};
    return window;
}
