#include "pages.h"

const WindowDescription &evoHistoryDescription()
{
    static const WindowDescription window{
        .name = "EVO歷史", .caption = "TBD", .clientWidth = 6540, .clientHeight = 4875};
    return window;
}
