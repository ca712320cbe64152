#include "pages.h"

const WindowDescription &form2Description()
{
    static const WindowDescription window{
        .name = "Form2", .caption = "2005 Lexus LS 430 4.3 豪華型", .clientWidth = 11085, .clientHeight = 7845};
    return window;
}

const WindowDescription &form3Description()
{
    static const WindowDescription window{
        .name = "Form3", .caption = "Form3", .clientWidth = 11040, .clientHeight = 7095};
    return window;
}
