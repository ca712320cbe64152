#include "pages.h"

const WindowDescription &motoRexDescription()
{
    static const WindowDescription window{
        .name = "MotoRex", .caption = "TBD", .clientWidth = 11445, .clientHeight = 7980};
    return window;
}

const WindowDescription &form7Description()
{
    static const WindowDescription window{
        .name = "Form7", .caption = "TBD", .clientWidth = 6000, .clientHeight = 6000};
    return window;
}
