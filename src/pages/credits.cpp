/*
 * Describes one text page as static data, two labels and a button, and returns its window record
 * by reference.
 */
#include "pages.h"

// The credits: the project's topic, advisers, members and dates, and the producer.
const WindowDescription &form8Description()
{
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 6120, .top = 4200, .width = 1575,
         .height = 615, .tabIndex = 0, .caption = "主題單"},
        {.kind = ControlKind::Label, .name = "Label2", .left = 720, .top = 3960, .width = 3255, .height = 495,
         .tabIndex = 2, .caption = "製作人：Tamsorin", .font = FontDescription{20.25, true, true}},
        {.kind = ControlKind::Label, .name = "Label1", .left = 480, .top = 360, .width = 6975, .height = 3135,
         .tabIndex = 1,
         .caption = "專題報告主題：Velkarun\r\n"
                    "指導老師：Kelvadra老師、Mirendal老師\r\n"
                    "組員：Sovaketh、Tamsorin、Lunavir、Pertheon、Gradulex\r\n"
                    "製作日期：2006/12/21~2007/1/5\r\n",
         .font = FontDescription{20.25, true}},
    };
    // The controls fit the client area. Label1 ends at 480 + 6975 = 7455 across and Command1 at
    // 4200 + 615 = 4815 down, against 7965 by 5085, so there is little room to enlarge either.
    static const WindowDescription window{
        .name = "Form8", .caption = "Form8", .clientWidth = 7965, .clientHeight = 5085, .controls = controls};
    return window;
}
