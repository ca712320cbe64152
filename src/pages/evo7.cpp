#include "pages.h"

const WindowDescription &evo7Description()
{
    static const WindowDescription window{
        .name = "EVO7", .caption = "TBD", .clientWidth = 10245, .clientHeight = 8040};
    return window;
}

const WindowDescription &form4Description()
{
    static const WindowDescription window{
        .name = "Form4", .caption = "TBD", .clientWidth = 6000, .clientHeight = 6000};
    return window;
}
