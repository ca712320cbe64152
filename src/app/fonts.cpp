#include "fonts.h"

#include <QApplication>
#include <QFont>

#include <cmath>

namespace {
// cwTeXKai draws Kai at every size; AR PL UKai shows Ming-style bitmaps below 25 px.
constexpr const char *KaiFace = "cwTeXKai";
// A Traditional Chinese desktop's window font draws Chinese in Ming and Latin letters, digits
// and blanks in a proportional serif face, so a line of mixed text is not as wide as it would
// be with the Ming face's half-width Latin cells. Qt takes each character from the first of the
// families that has it.
constexpr const char *WindowLatinFace = "Liberation Serif";
constexpr const char *WindowChineseFace = "AR PL UMing TW";
constexpr int WindowFontPixels = 12;
} // namespace

void installProgramFonts()
{
    QFont::insertSubstitution(QString::fromUtf8(KaiFaceName), QString::fromUtf8(KaiFace));
    QFont window;
    window.setFamilies({QString::fromUtf8(WindowLatinFace), QString::fromUtf8(WindowChineseFace)});
    window.setPixelSize(WindowFontPixels);
    window.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(window);
}

int fontPixelSize(double points, double logicalDpi)
{
    return static_cast<int>(std::lround(points * logicalDpi / 72.0));
}

QFont storedFont(const FontDescription &font, double logicalDpi)
{
    QFont qfont(QString::fromUtf8(KaiFaceName));
    qfont.setPixelSize(fontPixelSize(font.points, logicalDpi));
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    qfont.setUnderline(font.underline);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    return qfont;
}
