#pragma once

#include <QtGlobal>

#include <optional>
#include <span>

// A window description: everything static about one window, as data.
// Places and sizes are twips (1/1440 inch); colours are 0x00BBGGRR or a
// system colour 0x800000nn.

using Twips = double;
using Colour = quint32;

namespace SystemColour {
inline constexpr Colour WindowBackground = 0x80000005;
inline constexpr Colour WindowText = 0x80000008;
inline constexpr Colour ButtonFace = 0x8000000F;
inline constexpr Colour ButtonText = 0x80000012;
} // namespace SystemColour

enum class ControlKind { CommandButton, Label, PictureBox, Image, HScrollBar, VScrollBar, Timer };

// Every stored font of the program has the face 標楷體 (character set 136).
struct FontDescription {
    double points = 12;
    bool bold = false;
    bool underline = false;
};

enum class Alignment { Left = 0, Right = 1, Centre = 2 };

struct ControlDescription {
    ControlKind kind;
    const char *name;  // UTF-8
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    int tabIndex = -1;                 // -1: the kind has none (image, timer)
    const char *caption = nullptr;     // UTF-8, exactly as shown; \r\n and \t are kept
    const char *captionAsset = nullptr; // resource path of a prose text, instead of caption
    std::optional<FontDescription> font; // none: the window font
    std::optional<Colour> backColor;   // none: the kind's default; a command button never shows it
    std::optional<Colour> foreColor;
    std::optional<Colour> maskColor;   // command buttons: stored, never shown
    Alignment alignment = Alignment::Left;
    int borderStyle = 0;               // labels: 1 adds a single sunken border
    const char *picture = nullptr;     // resource path (JPEG, BMP or placeable metafile)
    int interval = 0;                  // timers, milliseconds
};

enum class BorderStyle { Sizable = 2, FixedDialog = 3 };

struct WindowDescription {
    const char *name;    // the window kind's name, UTF-8
    const char *caption; // UTF-8
    Twips clientWidth;
    Twips clientHeight;
    std::optional<Colour> backColor; // none: button face
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    std::span<const ControlDescription> controls; // stored order, topmost first
};
