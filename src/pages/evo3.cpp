#include "pages.h"

const WindowDescription &evo3Description()
{
    static const WindowDescription window{
        .name = "EVO3", .caption = "Form1", .clientWidth = 11970, .clientHeight = 9690};
    return window;
}
