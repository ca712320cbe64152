#pragma once

#include "description.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;

#include <map>
#include <memory>
#include <span>

// What a metafile becomes for plain Qt, which cannot read one: Qt's own vector picture
// (QPicture) of the same drawing, played by the label at every paint as the program plays the
// metafile, or a PNG of its pixels, decoded by QImage like the other pictures.
enum class MetafileStandIn { VectorPicture, Png };

// Pictures as a plain Qt program shows them: JPEG and BMP decoded by QImage straight from the
// resource; metafiles through their stand-in, made once beforehand.
class PlainPictures {
public:
    PlainPictures(std::span<const WindowDescription *const> windows,
                  MetafileStandIn standIn = MetafileStandIn::VectorPicture);
    bool hasMetafile(const WindowDescription &window) const;
    void show(QLabel &holder, const char *resourcePath) const;
    // The bytes that the program's own decoded pictures hold: pixels of the raster
    // pictures, the stored records of the metafiles.
    qint64 programPictureBytes() const { return m_programBytes; }

private:
    MetafileStandIn m_standIn;
    std::map<QString, QByteArray> m_standIns; // QPicture data or PNG bytes
    qint64 m_programBytes = 0;
};

// A window of plain Qt widgets of the same kinds, places, texts, fonts, colours and pictures
// as the description: push buttons, labels, labels with a picture, scroll bars and timers.
std::unique_ptr<QWidget> buildPlainWindow(const WindowDescription &description, const PlainPictures &pictures);
