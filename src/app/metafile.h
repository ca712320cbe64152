#pragma once

#include <QByteArray>
#include <QPainter>
#include <QSizeF>

#include <memory>

// A placeable Windows metafile, checked once when loaded and then played over QPainter.
class Metafile {
public:
    // Throws RuntimeError (invalid picture) on a wrong key, bad checksum, truncated header or
    // record, a count larger than its record, an object index out of range, zero units per
    // inch or an empty frame; never reads past the data.
    static Metafile parse(const QByteArray &data);

    // The frame (bounding box converted by the header's units per inch) in twips.
    QSizeF frameTwips() const;
    // Plays the drawing into target, which stands for the whole frame (anti-aliased).
    void draw(QPainter &painter, const QRectF &target) const;

    ~Metafile();
    Metafile(Metafile &&) noexcept;
    Metafile &operator=(Metafile &&) noexcept;

private:
    struct Data;
    explicit Metafile(std::unique_ptr<Data> data);
    std::unique_ptr<Data> d;
};
