/*
 * Describes a car page and its separate specification sheet, one function for each. The first page
 * carries the pictures, the long texts and two buttons; the second holds the figures and a single
 * button. The two functions share no data and do not call each other. The captions 下一頁 and 上一頁
 * suggest the pairing, but no record here says which window a button opens.
 */
#include "pages.h"

// Its caption is Form3, which the window named Form3 also uses, so the name and not the caption
// tells the two apart.
const WindowDescription &evo7Description()
{
    // Both scroll bars and Picture1 lie within the rectangle of Picture2, which covers 0 to 5175
    // across and 0 to 3855 down, so position alone does not decide which of them is visible.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command2", .left = 6360, .top = 6000, .width = 1935,
         .height = 855, .tabIndex = 9, .caption = "下一頁", .font = FontDescription{12, true}},
        {.kind = ControlKind::PictureBox, .name = "Picture5", .left = 6720, .top = 360, .width = 2175,
         .height = 975, .tabIndex = 7, .picture = ":/pictures/evo7-picture5.wmf"},
        {.kind = ControlKind::PictureBox, .name = "Picture4", .left = 960, .top = 4200, .width = 3615,
         .height = 855, .tabIndex = 5, .picture = ":/pictures/evo7-picture4.wmf"},
        {.kind = ControlKind::PictureBox, .name = "Picture2", .left = 0, .top = 0, .width = 5175,
         .height = 3855, .tabIndex = 4, .picture = ":/pictures/evo7-picture2.bmp"},
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 120, .top = 1800, .width = 495,
         .height = 495, .tabIndex = 3, .picture = ":/pictures/corner-key.bmp"},
        {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 0, .top = 0, .width = 2775,
         .height = 495, .tabIndex = 2},
        {.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 0, .top = 0, .width = 375,
         .height = 1815, .tabIndex = 1},
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 8640, .top = 6000, .width = 1935,
         .height = 855, .tabIndex = 0, .caption = "回主題單", .font = FontDescription{14.25},
         .backColor = 0x00FFFF00},
        {.kind = ControlKind::Label, .name = "Label3", .left = 6000, .top = 1560, .width = 4935,
         .height = 1935, .tabIndex = 8, .captionAsset = ":/prose/evo7-label3.txt",
         .font = FontDescription{14.25}},
        {.kind = ControlKind::Label, .name = "Label2", .left = 120, .top = 5400, .width = 5775,
         .height = 3015, .tabIndex = 6, .captionAsset = ":/prose/evo7-label2.txt",
         .font = FontDescription{14.25}},
    };
    // Label3 ends at 6000 + 4935 = 10935, which is 690 past the client width, and Label2 at 5400 +
    // 3015 = 8415, which is 375 past the client height.
    static const WindowDescription window{.name = "EVO7", .caption = "Form3", .clientWidth = 10245,
                                          .clientHeight = 8040, .backColor = 0x00FFFF00,
                                          .controls = controls};
    return window;
}

// This sheet has no scroll bars, so its controls have to stay inside the client area.
const WindowDescription &form4Description()
{
    // Label1 ends at 7695 across and Command1 starts at 7920. They overlap vertically, from 7320
    // to 7815, so only this gap of 225 keeps them apart.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::PictureBox, .name = "Picture3", .left = 3720, .top = 120, .width = 3135,
         .height = 735, .tabIndex = 1, .picture = ":/pictures/form4-picture3.wmf"},
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 7920, .top = 7320, .width = 2055,
         .height = 855, .tabIndex = 0, .caption = "上一頁"},
        {.kind = ControlKind::Label, .name = "Label1", .left = 3120, .top = 1080, .width = 4575,
         .height = 6735, .tabIndex = 2,
         .caption = "車型：GH-CT9A\r\n"
                    "引擎型式4G63直4 DOHC Turbo\r\n"
                    "排氣量1997cc\r\n"
                    "缸徑X行程85.0mm X 88.0mm\r\n"
                    "壓縮比8.8\r\n"
                    "最大馬力280ps/6500rpm\r\n"
                    "最大扭力39.0kgm/3500rpm\r\n"
                    "變速箱5MT\r\n"
                    "傳動方式4WD\r\n"
                    "1擋齒比2.928\r\n"
                    "2擋齒比1.950\r\n"
                    "3擋齒比1.407\r\n"
                    "4擋齒比1.031\r\n"
                    "5擋齒比0.720\r\n"
                    "終傳比4.529\r\n"
                    "車體尺碼4455 X 1770 X 1450mm\r\n"
                    "軸距2625mm\r\n"
                    "輪距 前1515mm 後1515mm\r\n"
                    "車重 1400kg\r\n"
                    "油箱容量48L\r\n"
                    "懸吊型式 前麥花臣支柱後多連桿\r\n"
                    "煞車形式 前後通風\r\n"
                    "輪胎規格 225/45ZR17\r\n",
         .font = FontDescription{14.25}},
    };
    // The lowest edge is Command1's at 7320 + 855 = 8175, and the rightmost is its 9975, both
    // inside 10215 by 8385. No backColor is given, so the member's default applies.
    static const WindowDescription window{.name = "Form4", .caption = "Form4", .clientWidth = 10215,
                                          .clientHeight = 8385, .controls = controls};
    return window;
}
