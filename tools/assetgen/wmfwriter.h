#pragma once

#include <QByteArray>
#include <QColor>
#include <QPolygon>
#include <QRect>

#include <vector>

// Writes a placeable Windows metafile record by record, in the logical units of its frame.
class WmfWriter {
public:
    void setWindow(const QRect &window);
    void setWindingFill();
    // Each returns the object's index; the writer never deletes objects, so indexes only grow.
    int createPen(const QColor &colour, int width);
    int createNullPen();
    int createBrush(const QColor &colour);
    void selectObject(int index);
    void polyPolygon(const std::vector<QPolygon> &polygons);

    // The whole file: placeable header, metafile header, the records and the end record.
    QByteArray finish(const QRect &frame, int unitsPerInch) const;

private:
    void record(quint16 function, const std::vector<quint16> &params);

    std::vector<quint16> m_records;
    quint32 m_largestRecord = 3;
    int m_objects = 0;
};
