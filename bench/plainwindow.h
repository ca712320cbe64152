#pragma once

#include "description.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <span>

// Pictures as a plain Qt program decodes them: JPEG and BMP by QImage straight from the
// resource. QImage cannot read a metafile, so a metafile stands in as a PNG of its pixels,
// drawn once beforehand, which QImage decodes like the others.
class PlainPictures {
public:
    explicit PlainPictures(std::span<const WindowDescription *const> windows);
    QImage decode(const char *resourcePath) const;
    // The bytes that the program's own decoded pictures hold: pixels of the raster
    // pictures, the stored records of the metafiles.
    qint64 programPictureBytes() const { return m_programBytes; }

private:
    std::map<QString, QByteArray> m_metafilesAsPng;
    qint64 m_programBytes = 0;
};

// A window of plain Qt widgets of the same kinds, places, texts, fonts, colours and pictures
// as the description: push buttons, labels, labels with a picture, scroll bars and timers.
std::unique_ptr<QWidget> buildPlainWindow(const WindowDescription &description, const PlainPictures &pictures);
