/*
 * Describes a car page and its specification sheet as two independent window records. The first
 * page is larger than its window and takes its long texts from resources. The second fits its
 * window and keeps the whole sheet in one label. Each function builds its record from its own
 * static control array, which is why the array has to be defined before the window.
 */
#include "pages.h"

// The control names repeat from page to page, as Command1 does, so a control is identified only
// together with its window.
const WindowDescription &f355Description()
{
    // Picture1 fills the top left corner, 495 by 495, and the scroll bars start at 480 beneath it
    // and beside it. Moving or resizing one of the three means adjusting the others. Picture1's
    // image is shared with other car pages.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command2", .left = 6960, .top = 7080, .width = 2175,
         .height = 615, .tabIndex = 9, .caption = "下一頁"},
        {.kind = ControlKind::PictureBox, .name = "Picture2", .left = 0, .top = 0, .width = 6015, .height = 4575,
         .tabIndex = 6, .picture = ":/pictures/f355-picture2.jpg"},
        {.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 0, .top = 480, .width = 495, .height = 1935,
         .tabIndex = 5},
        {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 480, .top = 0, .width = 1695, .height = 495,
         .tabIndex = 4},
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 495, .height = 495,
         .tabIndex = 3, .picture = ":/pictures/shared-photo.jpg"},
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 9240, .top = 7080, .width = 2175,
         .height = 615, .tabIndex = 0, .caption = "回主題單", .font = FontDescription{14.25}},
        {.kind = ControlKind::Label, .name = "Label4", .left = 6960, .top = 960, .width = 6615, .height = 5055,
         .tabIndex = 8, .captionAsset = ":/prose/f355-label4.txt", .font = FontDescription{14.25}},
        {.kind = ControlKind::Label, .name = "Label3", .left = 7320, .top = 240, .width = 5775, .height = 495,
         .tabIndex = 7, .caption = "F355的命名由來 - 3.5升每缸5氣門", .font = FontDescription{18},
         .foreColor = 0x00C00000},
        {.kind = ControlKind::Label, .name = "Label2", .left = 120, .top = 5400, .width = 6735, .height = 6855,
         .tabIndex = 2, .captionAsset = ":/prose/f355-label2.txt", .font = FontDescription{14.25}},
        {.kind = ControlKind::Label, .name = "Label1", .left = 1800, .top = 4800, .width = 3615, .height = 495,
         .tabIndex = 1, .caption = "Ferrari-F355 Spider", .font = FontDescription{18}, .foreColor = 0x00FF0000},
    };
    // Label4 ends at 6960 + 6615 = 13575, which is 930 past the client width, and Label2 at 5400 +
    // 6855 = 12255, which is 2610 past the client height.
    static const WindowDescription window{.name = "F355", .caption = "F355", .clientWidth = 12645,
        .clientHeight = 9645, .backColor = 0x0000FF00, .controls = controls};
    return window;
}

// Most rows hold a heading, a tab, a colon, a tab and the value. The row starting 0-400m has no
// tab and therefore begins at the left edge, below the 0-60mph row.
const WindowDescription &form5Description()
{
    // The sheet's columns line up through its tabs alone, so every tab and blank counts.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 6120, .top = 240, .width = 1695,
         .height = 615, .tabIndex = 2, .caption = "上一頁"},
        {.kind = ControlKind::PictureBox, .name = "Picture3", .left = 0, .top = 120, .width = 6015, .height = 4215,
         .tabIndex = 0, .picture = ":/pictures/form5-picture3.jpg"},
        {.kind = ControlKind::Label, .name = "Label5", .left = 120, .top = 4440, .width = 6375, .height = 3495,
         .tabIndex = 1,
         .caption = "Ferrari-F355 Spider規格表 \r\n"
                    "引擎形式\t：\t90度夾角V型8汽缸\r\n"
                    "氣門機構\t： \t每汽缸5氣門\r\n"
                    "排氣量\t： \t3496cc\r\n"
                    "壓縮比\t： \t11.1:1\r\n"
                    "缸徑x衝程\t： \t85x77mm\r\n"
                    "最大馬力\t： \t380hp/8250rpm\r\n"
                    "最大扭力\t：\t37kgm\r\n"
                    "供油系統\t：\tBOSCH Motronic 5.2\r\n"
                    "車身尺寸\t：\t長4250mm/寬1900mm/高1900mm\r\n"
                    "車重輪胎尺寸\t：\t前225/40ZR18 後265/40ZR18\r\n"
                    "性能數據(原廠)\t：\t0-60mph=4.6秒/0-100km/h=4.7秒\r\n"
                    "0-400m=12.9秒/0-1000m=23.7秒\r\n"
                    "建議售價\t：\tNT$820萬元\r\n",
         .font = FontDescription{12, true}},
    };
    // The sheet only just fits: Label5 ends at 4440 + 3495 = 7935 down, leaving 180, and Command1
    // at 6120 + 1695 = 7815 across, leaving 150. An added row may need a taller label and window.
    static const WindowDescription window{
        .name = "Form5", .caption = "Form5", .clientWidth = 7965, .clientHeight = 8115, .controls = controls};
    return window;
}
