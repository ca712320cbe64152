/*
 * Describes a single page of text with a banner picture, a button and two scroll bars, as static
 * data returned by reference.
 */
#include "pages.h"

const WindowDescription &evoHistoryDescription()
{
    // The label's text comes from a resource, so its length is not visible here; a longer text has
    // only the fixed height of 2055 to fit in.
    static const ControlDescription controls[] = {
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 495,
         .height = 495, .tabIndex = 5, .picture = ":/pictures/corner-key.bmp"},
        {.kind = ControlKind::PictureBox, .name = "Picture2", .left = 600, .top = 240, .width = 5175,
         .height = 1215, .tabIndex = 4, .picture = ":/pictures/evohistory-picture2.jpg"},
        {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 120, .top = 0, .width = 2295,
         .height = 375, .tabIndex = 3},
        {.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 0, .top = 0, .width = 375,
         .height = 1815, .tabIndex = 2},
        {.kind = ControlKind::CommandButton, .name = "Command1", .left = 4440, .top = 3960, .width = 1575,
         .height = 735, .tabIndex = 0, .caption = "回主題單", .font = FontDescription{14.25}},
        {.kind = ControlKind::Label, .name = "Label1", .left = 240, .top = 1680, .width = 6015,
         .height = 2055, .tabIndex = 1, .captionAsset = ":/prose/evohistory-label1.txt",
         .font = FontDescription{15.75}},
    };
    // The name contains Chinese characters, so code that looks the window up by name has to spell
    // it identically. The caption Form4 is also used by the window named Form4 and does not
    // identify this one.
    static const WindowDescription window{.name = "EVO歷史", .caption = "Form4", .clientWidth = 6540,
                                          .clientHeight = 4875, .backColor = 0x000040C0,
                                          .controls = controls};
    return window;
}
