#include "fonts.h"

#include <QApplication>
#include <QFont>

#include <cmath>

namespace {
// cwTeXKai draws Kai at every size; AR PL UKai shows Ming-style bitmaps below 25 px.
constexpr const char *KaiFace = "cwTeXKai";
constexpr const char *WindowFace = "AR PL UMing TW";
constexpr int WindowFontPixels = 12;
} // namespace

void installProgramFonts()
{
    QFont::insertSubstitution(QString::fromUtf8(KaiFaceName), QString::fromUtf8(KaiFace));
    QFont window(QString::fromUtf8(WindowFace));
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
