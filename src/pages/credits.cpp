#include "pages.h"

const WindowDescription &form8Description()
{
    static const WindowDescription window{
        .name = "Form8", .caption = "Form8", .clientWidth = 7965, .clientHeight = 5085};
    return window;
}
