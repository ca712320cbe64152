/*
 * Builds two page descriptions with the same plan: a logo strip at the top left, a larger image
 * below it, figures to the right from 4800 and longer text further down. The functions share the
 * logo-strip.bmp resource but no objects. Fonts and colours used by several labels are named once
 * as constants inside each function, so a change there affects one page only.
 */
#include "pages.h"

// The two car pages that fit on one screen: no scroll bars and no code but the back
// button, which the navigation table wires.

const WindowDescription &form2Description()
{
    // The three labels use this font. Command1 sets none and gets the member's default.
    static constexpr FontDescription text{12, true};
    // This is the same value as the window's own backColor. Changing only one of them would make
    // the labels stand out as coloured rectangles.
    static constexpr Colour back = SystemColour::WindowBackground;
    static constexpr Colour letters = SystemColour::WindowText;
    // The images have no tabIndex; the other four controls use 0 to 3. The labels overlap
    // slightly: Label1 ends at 120 + 2295 = 2415 and Label2 starts at 2400, then Label2 ends at
    // 4575 and Label3 starts at 4560.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 7080, .top = 5640, .width = 2175,
         .height = 735, .tabIndex = 3, .caption = "主題單", .backColor = 0x0000FFFF},
        {.kind = ControlKind::Label, .name = "Label3", .left = 120, .top = 4560, .width = 5895, .height = 2535,
         .tabIndex = 2, .captionAsset = ":/prose/form2-label3.txt", .font = text, .backColor = back,
         .foreColor = letters},
        {.kind = ControlKind::Label, .name = "Label2", .left = 4800, .top = 2400, .width = 5895, .height = 2175,
         .tabIndex = 1, .captionAsset = ":/prose/form2-label2.txt", .font = text, .backColor = back,
         .foreColor = letters},
        {.kind = ControlKind::Label, .name = "Label1", .left = 4800, .top = 120, .width = 5775, .height = 2295,
         .tabIndex = 0,
         .caption = "原廠售價: NT$ 319.00 萬 \r\n"
                    "車身型式\t2 門 4 人座\r\n"
                    "變速系統\t六前速手自排\r\n"
                    "引擎規格\t2979 c.c. 直列6汽缸 24氣門\r\n"
                    "性能數據\t306hp/5800rpm 40kgm/1300rpm\r\n"
                    "能源消耗\t汽油\r\n"
                    "相關稅率\t牌照稅 NT$ 15,210 燃料稅 NT$ 7,200\r\n"
                    "網友平均評價：  \r\n"
                    "目前有 40 則車評 | 寫評價 \r\n",
         .font = text, .backColor = back, .foreColor = letters},
        {.kind = ControlKind::Image, .name = "Image2", .left = 240, .top = 720, .width = 4500, .height = 3000,
         .picture = ":/pictures/form2-image2.bmp"},
        {.kind = ControlKind::Image, .name = "Image1", .left = 240, .top = 120, .width = 1950, .height = 450,
         .picture = ":/pictures/logo-strip.bmp"},
    };
    // With a fixed border and no maximise button the user cannot enlarge this window, so the
    // controls have to fit as they are. The furthest edges are 4800 + 5895 = 10695 across and 4560
    // + 2535 = 7095 down, inside 11085 by 7845.
    static const WindowDescription window{.name = "Form2",
                                          .caption = "2005 Lexus LS 430 4.3 豪華型",
                                          .clientWidth = 11085,
                                          .clientHeight = 7845,
                                          .backColor = SystemColour::WindowBackground,
                                          .borderStyle = BorderStyle::FixedDialog,
                                          .minButton = false,
                                          .maxButton = false,
                                          .showInTaskbar = false,
                                          .controls = controls};
    return window;
}

// Unlike form2Description, this page sets no colours or window style and relies on the defaults of
// the description types.
const WindowDescription &form3Description()
{
    // Only the labels use this constant. Command1 has the same size without the second argument,
    // so it needs its own value.
    static constexpr FontDescription text{14.25, true};
    // Label2 and Command1 share a vertical range, and Label2 ends at 120 + 7335 = 7455 while the
    // button starts at 7920. Label2 can grow by at most 465 before they touch.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 7920, .top = 3720, .width = 1815,
         .height = 855, .tabIndex = 0, .caption = "回主題單", .font = FontDescription{14.25}},
        {.kind = ControlKind::Label, .name = "Label2", .left = 120, .top = 3840, .width = 7335, .height = 3015,
         .tabIndex = 2, .captionAsset = ":/prose/form3-label2.txt", .font = text},
        {.kind = ControlKind::Label, .name = "Label1", .left = 4800, .top = 600, .width = 5535, .height = 2655,
         .tabIndex = 1,
         .caption = "原廠售價: NT$ 320.00 萬 \r\n"
                    "車身型式\t4 門 5 人座\r\n"
                    "變速系統\t六前速自排\r\n"
                    "引擎規格\t4293 c.c. V型8汽缸 32氣門\r\n"
                    "性能數據\t281hp/5600rpm 42.5kgm/3500rpm\r\n"
                    "能源消耗\t汽油\r\n"
                    "相關稅率\t牌照稅 NT$ 46,170 燃料稅 NT$ 11,220\r\n",
         .font = text},
        {.kind = ControlKind::Image, .name = "Image2", .left = 0, .top = 480, .width = 4500, .height = 3000,
         .picture = ":/pictures/form3-image2.bmp"},
        {.kind = ControlKind::Image, .name = "Image1", .left = 0, .top = 0, .width = 1950, .height = 450,
         .picture = ":/pictures/logo-strip.bmp"},
    };
    static const WindowDescription window{
        .name = "Form3", .caption = "Form3", .clientWidth = 11040, .clientHeight = 7095, .controls = controls};
    return window;
}
