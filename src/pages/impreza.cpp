/*
 * Describes a car page and its specification sheet as static data. The first function lays out a
 * large picture, a heading, a long text from a resource, scroll bars and two buttons. The second
 * puts a picture beside one label that holds all the figures. Each returns a reference to its own
 * record, and neither depends on the other having been called.
 */
#include "pages.h"

// The record is const and shared by all callers, so state that changes while the page is open has
// to be kept elsewhere.
const WindowDescription &form1Description()
{
    // Designated initializers have to follow the order in which the members are declared, so .font
    // stays before .backColor and .foreColor. The tab indexes run from 0 to 7, with the heading
    // Label1 first although it is listed last.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command2", .left = 10680, .top = 2280, .width = 2415,
         .height = 975, .tabIndex = 7, .caption = "下一頁", .font = FontDescription{18, true}},
        {.kind = ControlKind::PictureBox, .name = "Picture4", .left = 0, .top = 0, .width = 9255, .height = 4455,
         .tabIndex = 5, .picture = ":/pictures/form1-picture4.jpg"},
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 10680, .top = 960, .width = 2415,
         .height = 975, .tabIndex = 4, .caption = "主題單", .font = FontDescription{15.75, true},
         .backColor = 0x0000FFFF},
        {.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 0, .top = 480, .width = 255, .height = 1935,
         .tabIndex = 3},
        {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 480, .top = 0, .width = 2415, .height = 375,
         .tabIndex = 2},
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 495, .height = 495,
         .tabIndex = 1, .picture = ":/pictures/shared-photo.jpg"},
        {.kind = ControlKind::Label, .name = "Label2", .left = 240, .top = 5760, .width = 8775, .height = 6135,
         .tabIndex = 6, .captionAsset = ":/prose/form1-label2.txt", .font = FontDescription{14.25, true}},
        {.kind = ControlKind::Label, .name = "Label1", .left = 2160, .top = 4920, .width = 4215, .height = 495,
         .tabIndex = 0, .caption = "SUBARU Impreza 22B", .font = FontDescription{20.25, true},
         .foreColor = 0x000000C0},
    };
    // Both buttons run from 10680 to 10680 + 2415 = 13095, so only their first 315 units lie
    // inside the client width. Label2 ends at 5760 + 6135 = 11895, which is 4080 below the client
    // height. The caption ends with a blank that Label1's heading lacks, so the two strings do not
    // compare equal.
    static const WindowDescription window{.name = "Form1", .caption = "SUBARU Impreza 22B ", .clientWidth = 10995,
        .clientHeight = 7815, .backColor = 0x00008080, .controls = controls};
    return window;
}

// Rows without tabs, such as 基本資料 and 引擎, are section headings. The rows below each one carry the
// tabs that form the columns.
const WindowDescription &form6Description()
{
    // The sheet's columns line up through its tabs alone, so every tab and blank counts.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 2400, .top = 5760, .width = 2055,
         .height = 615, .tabIndex = 1, .caption = "上一頁"},
        {.kind = ControlKind::PictureBox, .name = "Picture2", .left = 0, .top = 0, .width = 6615, .height = 5655,
         .tabIndex = 0, .picture = ":/pictures/form6-picture2.jpg"},
        {.kind = ControlKind::Label, .name = "Label3", .left = 6600, .top = 0, .width = 5535, .height = 6375,
         .tabIndex = 2,
         .caption = "基本資料\r\n"
                    "驅動方式\t：\t4WD\r\n"
                    "車體型式\t： \tGC8E2SD\r\n"
                    "長X寬X高\t： \t4365X1770X1390mm\r\n"
                    "軸距(前)\t： \t1480mm\r\n"
                    "軸距(後)\t： \t1500mm\r\n"
                    "車重\t： \t1270kg\r\n"
                    "最低離地高\t： \t140mm\r\n"
                    "車門數\t： \t2\r\n"
                    "總生產數量\t： \t400台\r\n"
                    "引擎\r\n"
                    "種類\t： \t水平對臥四缸DOHC 16汽門\r\n"
                    "型式\t： \tEJ22改\r\n"
                    "增壓器\t： \tIHI RHF5HB Inertcooler Turbo\r\n"
                    "排器量\t： \t2212 c.c.\r\n"
                    "壓縮比\t： \t8.0\r\n"
                    "缸徑\t： \t96.9mm\r\n"
                    "衝程\t： \t75.0mm\r\n"
                    "燃料供應\t： \tEGI\r\n"
                    "性能\r\n"
                    "最大馬力\t： \t280ps/6000rpm\r\n"
                    "最大扭力\t： \t37.0kgm/3200rpm\r\n"
                    "傳動及底盤型式\r\n"
                    "輪胎尺寸(前)(後)\t： \t235/40ZR/17\r\n"
                    "煞車(前)(後)\t： \t通風碟式\r\n"
                    "懸吊系統(前)(後)\t： \t支柱式\r\n",
         .font = FontDescription{12, true}},
    };
    // Label3 ends at 6600 + 5535 = 12135 across, and both it and Command1 end at 6375 down, inside
    // 12705 by 6675. Label3 starts 15 units before Picture2 ends at 6615, so widening the picture
    // would cover more of the text area or be covered by it.
    static const WindowDescription window{
        .name = "Form6", .caption = "Form6", .clientWidth = 12705, .clientHeight = 6675, .controls = controls};
    return window;
}
