#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <memory>
#include <variant>

class Metafile;

// A picture of a picture box or an image: a JPEG or BMP decoded by Qt, or a placeable metafile.
class Picture {
public:
    // Loads a built-in picture by resource path; throws RuntimeError (invalid picture).
    static Picture load(const QString &resourcePath);
    static Picture fromData(const QByteArray &data, const QString &what);

    // Natural size in twips: a metafile's frame, or the pixel size at twipsPerPixel.
    QSizeF naturalSizeTwips(double twipsPerPixel) const;
    // Draws at natural size with its top-left corner at topLeft (device pixels of the painter).
    void draw(QPainter &painter, QPointF topLeft, double twipsPerPixel) const;

    bool isMetafile() const;
    const QImage *image() const;

private:
    std::shared_ptr<const QImage> m_image;
    std::shared_ptr<const Metafile> m_metafile;
};
