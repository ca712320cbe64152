#include "pages.h"

const WindowDescription &evo4Description()
{
    static const WindowDescription window{
        .name = "EVO4", .caption = "Form2", .clientWidth = 10125, .clientHeight = 7620};
    return window;
}
