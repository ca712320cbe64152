/*
 * Describes a car page whose contents are larger than its window, again purely as static data. The
 * control array comes first because the window record is built from it, and the function returns
 * that record by reference. Short texts are written in place, while the two longer ones are named
 * by resource path and have to be present under exactly that path.
 */
#include "pages.h"

// The returned record has static storage. A plain local would be destroyed on return and leave the
// caller with a dangling reference.
const WindowDescription &evo4Description()
{
    // The rows of Label3 are adjacent string literals that the compiler joins into one caption.
    // Only the \r\n at the end of each literal separates them, so leaving one out would run two
    // rows together. Picture1 uses corner-key.bmp, which the EVO7 and EVO歷史 pages also name, so
    // replacing that image changes those pages too.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::PictureBox, .name = "Picture5", .left = 6600, .top = 480, .width = 2055,
         .height = 495, .tabIndex = 9, .picture = ":/pictures/evo4-picture5.wmf"},
        {.kind = ControlKind::PictureBox, .name = "Picture4", .left = 10920, .top = 240, .width = 2535,
         .height = 615, .tabIndex = 7, .picture = ":/pictures/evo4-picture4.wmf"},
        {.kind = ControlKind::PictureBox, .name = "Picture3", .left = 1800, .top = 4680, .width = 2775,
         .height = 495, .tabIndex = 6, .picture = ":/pictures/evo4-picture3.wmf"},
        {.kind = ControlKind::PictureBox, .name = "Picture2", .left = 0, .top = 0, .width = 6015,
         .height = 4335, .tabIndex = 4, .picture = ":/pictures/evo4-picture2.bmp"},
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 495,
         .height = 495, .tabIndex = 3, .picture = ":/pictures/corner-key.bmp"},
        {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 120, .top = 2400, .width = 2775,
         .height = 495, .tabIndex = 2},
        {.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 4560, .top = 0, .width = 375,
         .height = 1815, .tabIndex = 1},
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 9360, .top = 4920, .width = 2175,
         .height = 855, .tabIndex = 0, .caption = "回主題單", .font = FontDescription{14.25},
         .backColor = 0x00FF00FF},
        {.kind = ControlKind::Label, .name = "Label3", .left = 6480, .top = 1200, .width = 2535,
         .height = 9255, .tabIndex = 10,
         .caption = "車型：E-CN9A\r\n"
                    "引擎型式4G63直4 DOHC Turbo\r\n"
                    "排氣量1997cc\r\n"
                    "缸徑X行程85.0mm X 88.0mm\r\n"
                    "壓縮比8.8\r\n"
                    "最大馬力280ps/6500rpm\r\n"
                    "最大扭力36.0kgm/3000rpm\r\n"
                    "變速箱5MT\r\n"
                    "傳動方式4WD\r\n"
                    "1擋齒比2.785\r\n"
                    "2擋齒比1.950\r\n"
                    "3擋齒比1.407\r\n"
                    "4擋齒比1.031\r\n"
                    "5擋齒比0.761\r\n"
                    "終傳比4.529\r\n"
                    "車體尺碼4330 X 1690 X 1415mm\r\n"
                    "軸距2510mm\r\n"
                    "輪距 前1470mm 後1470mm\r\n"
                    "車重 1350kg\r\n"
                    "油箱容量50L\r\n"
                    "懸吊型式 前麥花臣支柱後多連桿\r\n"
                    "煞車形式 前後通風碟\r\n"
                    "輪胎規格 205/50R16\r\n",
         .font = FontDescription{14.25}},
        {.kind = ControlKind::Label, .name = "Label2", .left = 9240, .top = 1080, .width = 5775,
         .height = 3255, .tabIndex = 8, .captionAsset = ":/prose/evo4-label2.txt",
         .font = FontDescription{14.25}},
        {.kind = ControlKind::Label, .name = "Label1", .left = 240, .top = 5280, .width = 6015,
         .height = 3855, .tabIndex = 5, .captionAsset = ":/prose/evo4-label1.txt",
         .font = FontDescription{14.25}},
    };
    // The client area is smaller than the layout: Label2 ends at 9240 + 5775 = 15015 across,
    // against 10125, and Label3 at 1200 + 9255 = 10455 down, against 7620. Command1 also crosses
    // the right edge, from 9360 to 11535.
    static const WindowDescription window{.name = "EVO4", .caption = "Form2", .clientWidth = 10125,
                                          .clientHeight = 7620, .backColor = 0x00FF00FF,
                                          .controls = controls};
    return window;
}
