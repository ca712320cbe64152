/*
 * Describes one car page as constant data: pictures, text, scroll bars and a button, placed by
 * coordinates. The function fills a static control array, ties it to a static window record and
 * returns a reference to that record. Nothing is drawn, scrolled or opened here, and the button's
 * record holds no destination.
 */
#include "pages.h"

// Repeated calls return the same object, so a caller may keep the reference instead of copying the
// record.
const WindowDescription &evo3Description()
{
    // Array order and tab order are separate: Picture5 comes first with tabIndex 10, while
    // Command1 has 0. The indexes run from 0 to 10 without a repeat, so a new control takes 11 or
    // forces a renumbering. Picture1 spans 960 to 1455 across and 2280 to 2775 down, wholly inside
    // Picture2, and both name the same image resource.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::PictureBox, .name = "Picture5", .left = 960, .top = 3720, .width = 3135,
         .height = 495, .tabIndex = 10, .picture = ":/pictures/evo3-picture5.wmf"},
        {.kind = ControlKind::PictureBox, .name = "Picture4", .left = 6120, .top = 720, .width = 4215,
         .height = 1215, .tabIndex = 8, .picture = ":/pictures/evo3-picture4.wmf"},
        {.kind = ControlKind::PictureBox, .name = "Picture3", .left = 6600, .top = 4560, .width = 4215,
         .height = 615, .tabIndex = 6, .picture = ":/pictures/evo3-picture3.wmf"},
        {.kind = ControlKind::PictureBox, .name = "Picture2", .left = 0, .top = 0, .width = 4815,
         .height = 3615, .tabIndex = 4, .picture = ":/pictures/shared-photo.jpg"},
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 960, .top = 2280, .width = 495,
         .height = 495, .tabIndex = 3, .picture = ":/pictures/shared-photo.jpg"},
        {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 0, .top = 3600, .width = 2295,
         .height = 375, .tabIndex = 2},
        {.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 4800, .top = 0, .width = 375,
         .height = 1815, .tabIndex = 1},
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 8520, .top = 8640, .width = 2175,
         .height = 735, .tabIndex = 0, .caption = "主題單", .backColor = 0x0000FFFF},
        {.kind = ControlKind::Label, .name = "Label3", .left = 960, .top = 4440, .width = 3495,
         .height = 5655, .tabIndex = 9,
         .caption = "車型：E-CE9A\r\n"
                    "引擎型式4G63直4 DOHC Turbo\r\n"
                    "排氣量1997cc\r\n"
                    "缸徑X行程85.0mm X 88.0mm\r\n"
                    "壓縮比9.0\r\n"
                    "最大馬力270ps/6250rpm\r\n"
                    "最大扭力31.5kgm/3000rpm\r\n"
                    "變速箱5MT\r\n"
                    "傳動方式4WD\r\n"
                    "1擋齒比2.750\r\n"
                    "2擋齒比1.684\r\n"
                    "3擋齒比1.160\r\n"
                    "4擋齒比0.862\r\n"
                    "5擋齒比0.617\r\n"
                    "終傳比5.358\r\n"
                    "車體尺碼4310 X 1695 X 1420mm\r\n"
                    "軸距2510mm\r\n"
                    "輪距 前1465mm 後1470mm\r\n"
                    "車重 1260kg\r\n"
                    "油箱容量50L\r\n"
                    "懸吊型式 前麥花臣支柱後多連桿\r\n"
                    "煞車形式 前後通風碟\r\n"
                    "輪胎規格 205/60R15\r\n",
         .font = FontDescription{12}},
        {.kind = ControlKind::Label, .name = "Label2", .left = 5160, .top = 2160, .width = 5895,
         .height = 1815, .tabIndex = 7, .captionAsset = ":/prose/evo3-label2.txt", .font = FontDescription{12}},
        {.kind = ControlKind::Label, .name = "Label1", .left = 5400, .top = 5400, .width = 5655,
         .height = 1215, .tabIndex = 5, .captionAsset = ":/prose/evo3-label1.txt", .font = FontDescription{12}},
    };
    // Label3 ends at 4440 + 5655 = 10095, which is 405 below the client height, while the widest
    // labels end at 11055, inside the client width. The backColor equals Command1's, so change
    // both to keep them the same.
    static const WindowDescription window{.name = "EVO3",
                                          .caption = "Form1",
                                          .clientWidth = 11970,
                                          .clientHeight = 9690,
                                          .backColor = 0x0000FFFF,
                                          .controls = controls};
    return window;
}
