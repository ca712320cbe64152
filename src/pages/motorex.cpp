/*
 * Describes a car page and its specification sheet as two static window records. The first page
 * stacks a large picture, a heading and a long text, with the buttons in a column to the right of
 * the picture. The second is text only, with a heading, one label for the figures and a button.
 * Appearance and position are set here, while a button's effect is not.
 */
#include "pages.h"

// The window's name and caption are equal here, but they are separate members, so changing the
// visible caption leaves the name as it was.
const WindowDescription &motoRexDescription()
{
    // The column is read from top to bottom: Picture2 ends at 7215, Label1 runs from 7680 to 8175
    // and Label2 starts at 8400. A taller picture means moving both labels down.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command2", .left = 9840, .top = 1200, .width = 2175,
         .height = 735, .tabIndex = 7, .caption = "下一頁", .font = FontDescription{18, true}},
        {.kind = ControlKind::PictureBox, .name = "Picture2", .left = 0, .top = 0, .width = 9615, .height = 7215,
         .tabIndex = 6, .picture = ":/pictures/motorex-picture2.jpg"},
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 9840, .top = 240, .width = 2175,
         .height = 735, .tabIndex = 4, .caption = "回主題單", .font = FontDescription{14.25}},
        {.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 0, .top = 480, .width = 375, .height = 1335,
         .tabIndex = 3},
        {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 480, .top = 0, .width = 1215, .height = 375,
         .tabIndex = 2},
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 495, .height = 495,
         .tabIndex = 1, .picture = ":/pictures/shared-photo.jpg"},
        {.kind = ControlKind::Label, .name = "Label2", .left = 480, .top = 8400, .width = 7695, .height = 6135,
         .tabIndex = 5, .captionAsset = ":/prose/motorex-label2.txt", .font = FontDescription{14.25, true}},
        {.kind = ControlKind::Label, .name = "Label1", .left = 1560, .top = 7680, .width = 5895, .height = 495,
         .tabIndex = 0, .caption = "MotoRex Blackbird Skyline GT-R", .font = FontDescription{18, true},
         .foreColor = 0x00FF0000},
    };
    // Label2 starts at 8400, below the client height of 7980, and ends at 8400 + 6135 = 14535. The
    // buttons end at 9840 + 2175 = 12015, which is 570 past the client width.
    static const WindowDescription window{.name = "MotoRex", .caption = "MotoRex", .clientWidth = 11445,
        .clientHeight = 7980, .backColor = 0x00800000, .controls = controls};
    return window;
}

// The 外部改裝 row is split over two string literals. The first ends in a blank and not in \r\n, so
// both halves form one row, and a line break added there would start a new row without a heading.
const WindowDescription &form7Description()
{
    // The sheet's columns line up through its tabs alone, so every tab and blank counts.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 7440, .top = 7800, .width = 1935,
         .height = 615, .tabIndex = 2, .caption = "上一頁"},
        {.kind = ControlKind::Label, .name = "Label3", .left = 360, .top = 960, .width = 9015, .height = 6495,
         .tabIndex = 1,
         .caption = "引擎及傳動系統\r\n"
                    "車種型式\t：\tGT-R V-spec   type:(BNR34)\r\n"
                    "引擎型式\t： \t鋁合金直列六氣缸、雙渦輪增壓器連中冷器\r\n"
                    "內部改裝\t： \tAPEXi N1油泵、256凸輪軸\r\n"
                    "外部改裝\t： \tAPEXi 550c.c. Injectors、Type C可變油壓控制器、APEXi 2530 "
                    "走珠渦輪增壓器、GT中冷器、N1 吸氣系統\r\n"
                    "管理系統\t： \tAPEXi EVC、F-Con V\r\n"
                    "傳動改裝\t： \tHKS 雙極力子片\r\n"
                    "車架及其他\r\n"
                    "前後懸掛\t： \tOehlins／Oehlins\r\n"
                    "前後制動\t： \tEndless制動皮／Endless制動皮\r\n"
                    "輪圈\t： \t18 X 10 inches\r\n"
                    "輪胎\t： \t275 / 35ZR18、Toyo Proxes T1-S\r\n"
                    "車身\t： \tMotoRex N1 碳纖維尾翼\r\n"
                    "售價\t： \tUSD$115,000\r\n"
                    "性能表現\r\n"
                    "0-96km/h\t： \t3.5 秒\r\n"
                    "0-30mph\t： \t1.5 秒\r\n"
                    "0-60mph\t： \t4.0 秒\r\n"
                    "30-50mph\t： \t1.7 秒\r\n"
                    "50-70mph\t： \t2.0 秒\r\n"
                    "0-400m\t： \t12.0 秒 @ 112mph\r\n",
         .font = FontDescription{14.25, true}},
        {.kind = ControlKind::Label, .name = "Label4", .left = 2160, .top = 120, .width = 4215, .height = 495,
         .tabIndex = 0, .caption = "MotoRex BlackBird", .font = FontDescription{21.75, true},
         .foreColor = 0x00C00000},
    };
    // Label3 and Command1 share a right edge, 360 + 9015 = 9375 and 7440 + 1935 = 9375, inside the
    // width of 9825. Command1 ends at 8415, leaving 120 below it, so a taller sheet needs the
    // button moved and the window enlarged.
    static const WindowDescription window{
        .name = "Form7", .caption = "Form7", .clientWidth = 9825, .clientHeight = 8535, .controls = controls};
    return window;
}
