/*
 * Builds a Windows metafile in memory as a list of 16-bit words. The drawing calls append records
 * in the order they are to be played back, while record tracks the largest one and the create
 * calls count objects. finish then writes the headers from those totals, followed by the records,
 * low byte first. Window, fill mode and selected pen and brush are playback state, so they must be
 * recorded before the polygons that rely on them.
 */
#include "wmfwriter.h"

#include <algorithm>

namespace {

enum Function : quint16 {
    SetPolyFillMode = 0x0106,
    SelectObject = 0x012D,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    CreatePenIndirect = 0x02FA,
    CreateBrushIndirect = 0x02FC,
    PolyPolygon = 0x0538,
};

constexpr quint16 NullPenStyle = 5;
constexpr quint16 WindingFill = 2;

void append(QByteArray &out, quint16 word)
{
    out.append(char(word & 0xFF));
    out.append(char(word >> 8));
}

void appendDword(QByteArray &out, quint32 value)
{
    append(out, quint16(value & 0xFFFF));
    append(out, quint16(value >> 16));
}

// Red is the low byte and green the high byte of the first word, with blue alone in the second:
// 255, 128, 0 gives 0x80FF and 0. Alpha is dropped.
std::vector<quint16> colourRef(const QColor &colour)
{
    return {quint16(colour.red() | (colour.green() << 8)), quint16(colour.blue())};
}

} // namespace

void WmfWriter::record(quint16 function, const std::vector<quint16> &params)
{
    // A record's length counts words and includes its own three leading ones, two for the length
    // and one for the function. A pen with five parameters is therefore 8 words long.
    const auto words = quint32(3 + params.size());
    m_largestRecord = std::max(m_largestRecord, words);
    m_records.push_back(quint16(words & 0xFFFF));
    m_records.push_back(quint16(words >> 16));
    m_records.push_back(function);
    m_records.insert(m_records.end(), params.begin(), params.end());
}

void WmfWriter::setWindow(const QRect &window)
{
    // These records store y before x and height before width, unlike polygon points. Negative
    // values wrap to 16-bit two's complement, so -10 is written as 65526; coordinates must fit a
    // signed 16-bit word.
    record(SetWindowOrg, {quint16(window.top()), quint16(window.left())});
    record(SetWindowExt, {quint16(window.height()), quint16(window.width())});
}

void WmfWriter::setWindingFill()
{
    record(SetPolyFillMode, {WindingFill});
}

int WmfWriter::createPen(const QColor &colour, int width)
{
    // The words are style 0 for a solid line, the width, an unused second width and the two colour
    // words.
    std::vector<quint16> params{0, quint16(width), 0};
    const auto ref = colourRef(colour);
    params.insert(params.end(), ref.begin(), ref.end());
    record(CreatePenIndirect, params);
    // Playback numbers objects in order of creation, pens and brushes together, so the counter
    // must rise once for each create record.
    return m_objects++;
}

int WmfWriter::createNullPen()
{
    record(CreatePenIndirect, {NullPenStyle, 0, 0, 0, 0});
    return m_objects++;
}

int WmfWriter::createBrush(const QColor &colour)
{
    std::vector<quint16> params{0};
    const auto ref = colourRef(colour);
    params.insert(params.end(), ref.begin(), ref.end());
    params.push_back(0);
    record(CreateBrushIndirect, params);
    return m_objects++;
}

void WmfWriter::selectObject(int index)
{
    record(SelectObject, {quint16(index)});
}

void WmfWriter::polyPolygon(const std::vector<QPolygon> &polygons)
{
    std::vector<quint16> params{quint16(polygons.size())};
    // All the point counts come before the first point, hence two passes. A triangle and a square
    // take 1 + 2 + 14 parameters, a record of 20 words.
    for (const QPolygon &polygon : polygons)
        params.push_back(quint16(polygon.size()));
    for (const QPolygon &polygon : polygons) {
        for (const QPoint &point : polygon) {
            params.push_back(quint16(point.x()));
            params.push_back(quint16(point.y()));
        }
    }
    record(PolyPolygon, params);
}

QByteArray WmfWriter::finish(const QRect &frame, int unitsPerInch) const
{
    // The key comes low half first. Right and bottom are computed from the size because
    // QRect::right() and bottom() are one less. The checksum is the exclusive or of these ten
    // words.
    const std::vector<quint16> placeable{0xCDD7,
                                         0x9AC6,
                                         0,
                                         quint16(frame.left()),
                                         quint16(frame.top()),
                                         quint16(frame.left() + frame.width()),
                                         quint16(frame.top() + frame.height()),
                                         quint16(unitsPerInch),
                                         0,
                                         0};
    QByteArray out;
    quint16 checksum = 0;
    for (quint16 word : placeable) {
        append(out, word);
        checksum ^= word;
    }
    append(out, checksum);

    constexpr quint16 HeaderWords = 9;
    append(out, 1);
    append(out, HeaderWords);
    append(out, 0x0300);
    // The total counts words from this header on, leaving out the placeable part, and adds 3 for
    // the end record. With no records it is 12.
    appendDword(out, quint32(HeaderWords + m_records.size() + 3));
    append(out, quint16(m_objects));
    appendDword(out, m_largestRecord);
    append(out, 0);
    for (quint16 word : m_records)
        append(out, word);
    appendDword(out, 3);
    append(out, 0);
    return out;
}
