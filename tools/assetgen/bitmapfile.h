#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

// Maps every pixel to the nearest colour of the palette, giving an indexed image with exactly that colour
// table; nearest-colour mapping without dithering keeps flat areas flat and the output reproducible.
QImage toPalette(const QImage &image, const QList<QRgb> &palette);

// A Windows BMP file: 24 bits per pixel from any image, or 1 or 4 bits per pixel from an indexed image
// whose colour table has at most 2 or 16 entries.
QByteArray bmpFile(const QImage &image, int bitsPerPixel);

// One image of an icon file: its colours (indexed) and the pixels where the desktop shows through.
struct IconImage {
    QImage colours;
    int bitsPerPixel = 4;
    QImage transparent; // Format_Mono or null: 1 marks a see-through pixel
};

// A Windows ICO file holding the images in order, each as a bitmap with its XOR and AND masks.
QByteArray icoFile(const QList<IconImage> &images);
