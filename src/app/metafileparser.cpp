/*
 * Turns the bytes of a placeable metafile into a list of checked drawing commands. The headers are
 * verified first and give the frame, the units per inch and the size of the object table. The
 * records are then walked in file order, each wrapped in a bounds-checked view and turned into at
 * most one command. Pens and brushes live in the object table during parsing only, since selecting
 * one copies it into its command. A failed check throws, so no partial drawing is returned.
 */
#include "metafilecommands.h"

#include "runtimeerror.h"

#include <QColor>

#include <optional>

namespace metafile {
namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr qsizetype PlaceableHeaderBytes = 22;
constexpr quint16 MetaHeaderWords = 9;

// Two names end in Fn because the plain names already belong to command structs in the enclosing
// namespace.
enum Function : quint16 {
    Eof = 0x0000,
    SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    SetWindowOrgFn = 0x020B,
    SetWindowExtFn = 0x020C,
    CreatePenIndirect = 0x02FA,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    PolyPolygon = 0x0538,
};

// Being noreturn, it can end a branch of a function that must return a value, as in fillRule.
[[noreturn]] void fail(const char *what)
{
    throw RuntimeError::invalidPicture(QString::fromUtf8(what));
}

// Builds the little-endian word byte by byte, so neither alignment nor host byte order matters:
// 0x34 0x12 reads as 0x1234. It checks no bounds; the caller must know that two bytes are there.
quint16 wordAt(const uchar *bytes)
{
    return quint16(bytes[0] | (bytes[1] << 8));
}

// The parameter words of one record; every read is checked against the record's own size.
class Record {
public:
    // The word count covers the parameters alone, without the three words of size and function.
    // The bytes are not owned and must outlive the record.
    Record(quint16 function, const uchar *params, qint64 words)
        : m_function(function), m_params(params), m_words(words)
    {
    }
    quint16 function() const { return m_function; }
    qint64 words() const { return m_words; }
    quint16 word(qint64 i) const
    {
        if (i < 0 || i >= m_words)
            fail("record too short for its parameters");
        return wordAt(m_params + 2 * i);
    }
    // Reinterprets the word as signed, so 0xFFFF is -1; coordinates may be negative.
    qint16 value(qint64 i) const { return qint16(word(i)); }
    quint32 dword(qint64 i) const { return word(i) | (quint32(word(i + 1)) << 16); }
    QPointF point(qint64 i) const { return QPointF(value(i), value(i + 1)); }
    // Lets a count be tested against the record before memory is reserved for it.
    void need(qint64 words) const
    {
        if (words > m_words)
            fail("count larger than its record");
    }

private:
    quint16 m_function;
    const uchar *m_params;
    qint64 m_words;
};

QColor colour(quint32 colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

// Each point takes two words, x before y. Callers check the count first, so the reservation stays
// within what the record can hold.
QPolygonF points(const Record &r, qint64 first, qint64 count)
{
    QPolygonF polygon;
    polygon.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        polygon.append(r.point(first + 2 * i));
    return polygon;
}

// Three points need 1 + 2 * 3 = 7 words. A negative count is refused before it could pass the size
// check.
QPolygonF pointList(const Record &r)
{
    const qint16 count = r.value(0);
    if (count < 0)
        fail("negative point count");
    r.need(1 + 2 * qint64(count));
    return points(r, 1, count);
}

// The record holds the number of outlines, then one point count for each, then all points in a
// row. For outlines of 3 and 4 points the points start at word 3, the second outline at word 9,
// and 17 words are needed. The first size check covers the counts, the second the points; 64-bit
// sums keep both from overflowing.
QPainterPath polyPolygon(const Record &r)
{
    const qint64 polygons = r.word(0);
    r.need(1 + polygons);
    qint64 total = 0;
    for (qint64 i = 0; i < polygons; ++i)
        total += r.word(1 + i);
    r.need(1 + polygons + 2 * total);
    QPainterPath path;
    qint64 next = 1 + polygons;
    for (qint64 i = 0; i < polygons; ++i) {
        const qint64 count = r.word(1 + i);
        path.addPolygon(points(r, next, count));
        path.closeSubpath();
        next += 2 * count;
    }
    return path;
}

// GDI stores rectangles bottom, right, top, left.
QRectF rectangle(const Record &r)
{
    // Normalizing swaps reversed corners, so width and height are never negative.
    return QRectF(QPointF(r.value(3), r.value(2)), QPointF(r.value(1), r.value(0))).normalized();
}

// Word 0 is the style, word 1 the width and words 3 and 4 the colour; word 2, the unused half of
// the width point, is skipped. Only the low four style bits are compared, and every style but the
// null one becomes a solid line.
QPen pen(const Record &r)
{
    constexpr quint16 NullStyle = 5;
    if ((r.word(0) & 0x0F) == NullStyle)
        return QPen(Qt::NoPen);
    // A width of 0 is one device pixel, which is what a cosmetic Qt pen of width 0 draws.
    QPen pen(colour(r.dword(3)), qAbs(r.value(1)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(r.value(1) == 0);
    return pen;
}

// Every style except the null one becomes a solid fill in the stored colour.
QBrush brush(const Record &r)
{
    constexpr quint16 NullStyle = 1;
    if (r.word(0) == NullStyle)
        return QBrush(Qt::NoBrush);
    return QBrush(colour(r.dword(1)));
}

using Object = std::variant<QPen, QBrush>;

// The file's object table: created pens and brushes take the lowest free slot.
class ObjectTable {
public:
    explicit ObjectTable(quint16 size) : m_slots(size) {}
    void create(Object object)
    {
        // Slot choice must match the writer's, since later records name objects by index: with
        // slots 0 to 2 taken and 1 deleted, the next object goes to 1.
        for (auto &slot : m_slots) {
            if (!slot) {
                slot = std::move(object);
                return;
            }
        }
        fail("more objects than the header declares");
    }
    // The command gets a copy, so deleting the object or reusing its slot later does not change
    // what was selected.
    Command select(quint16 index) const
    {
        if (index >= m_slots.size() || !m_slots[index])
            fail("object index out of range");
        if (const auto *pen = std::get_if<QPen>(&*m_slots[index]))
            return SelectPen{*pen};
        return SelectBrush{std::get<QBrush>(*m_slots[index])};
    }
    void remove(quint16 index)
    {
        if (index >= m_slots.size())
            fail("object index out of range");
        // Resetting a slot that is already empty does nothing, so a repeated delete passes.
        m_slots[index].reset();
    }

private:
    std::vector<std::optional<Object>> m_slots;
};

// The parameters come height first. Zero is refused because playback divides by the extent; a
// negative value is kept and mirrors that axis.
QSizeF windowExtent(const Record &r)
{
    const QSizeF extent(r.value(1), r.value(0));
    if (extent.width() == 0 || extent.height() == 0)
        fail("zero window extent");
    return extent;
}

Qt::FillRule fillRule(const Record &r)
{
    switch (r.word(0)) {
    case 1:
        return Qt::OddEvenFill;
    case 2:
        return Qt::WindingFill;
    default:
        fail("unknown polygon fill mode");
    }
}

// Creating and deleting objects acts on the table at once and adds no command; only selecting one
// reaches playback.
void play(const Record &r, ObjectTable &objects, std::vector<Command> &commands)
{
    switch (r.function()) {
    case SetWindowOrgFn:
        commands.push_back(SetWindowOrg{QPointF(r.value(1), r.value(0))});
        break;
    case SetWindowExtFn:
        commands.push_back(SetWindowExt{windowExtent(r)});
        break;
    case SetMapMode:
        break; // a placeable file is mapped by its window onto its frame
    case SetPolyFillMode:
        commands.push_back(SetFillRule{fillRule(r)});
        break;
    case CreatePenIndirect:
        objects.create(pen(r));
        break;
    case CreateBrushIndirect:
        objects.create(brush(r));
        break;
    case SelectObject:
        commands.push_back(objects.select(r.word(0)));
        break;
    case DeleteObject:
        objects.remove(r.word(0));
        break;
    case Polygon:
        commands.push_back(DrawPolygon{pointList(r)});
        break;
    case Polyline:
        commands.push_back(DrawPolyline{pointList(r)});
        break;
    case PolyPolygon:
        commands.push_back(DrawPolyPolygon{polyPolygon(r)});
        break;
    case Rectangle:
        commands.push_back(DrawRectangle{rectangle(r)});
        break;
    case Ellipse:
        commands.push_back(DrawEllipse{rectangle(r)});
        break;
    default:
        break; // records this player does not draw are skipped by their size
    }
}

struct Header {
    Drawing drawing;
    quint16 objects = 0;
};

// The size test must come first, because the header reads below use wordAt without bounds checks:
// 22 + 18 = 40 bytes are required.
Header readHeaders(const uchar *bytes, qsizetype size)
{
    if (size < PlaceableHeaderBytes + 2 * MetaHeaderWords)
        fail("truncated header");
    if ((wordAt(bytes) | (quint32(wordAt(bytes + 2)) << 16)) != PlaceableKey)
        fail("not a placeable metafile");
    // The checksum is the XOR of the ten words before it, bytes 0 to 19, and is stored at byte 20.
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= wordAt(bytes + 2 * i);
    if (checksum != wordAt(bytes + 20))
        fail("bad header checksum");
    const auto value = [bytes](int word) { return qint16(wordAt(bytes + 2 * word)); };
    Header header;
    // Words 3 to 6 are left, top, right and bottom, all signed. The rectangle is not normalized,
    // so reversed corners fail the empty-frame test below.
    header.drawing.bounds = QRectF(QPointF(value(3), value(4)), QPointF(value(5), value(6)));
    header.drawing.unitsPerInch = wordAt(bytes + 14);
    if (header.drawing.unitsPerInch == 0)
        fail("zero units per inch");
    if (header.drawing.bounds.width() <= 0 || header.drawing.bounds.height() <= 0)
        fail("empty frame");
    const uchar *meta = bytes + PlaceableHeaderBytes;
    const quint16 type = wordAt(meta);
    const quint16 version = wordAt(meta + 4);
    if ((type != 1 && type != 2) || wordAt(meta + 2) != MetaHeaderWords ||
        (version != 0x0100 && version != 0x0300))
        fail("bad metafile header");
    // The declared object count fixes the number of slots for the whole parse.
    header.objects = wordAt(meta + 10);
    return header;
}

} // namespace

Drawing parseDrawing(const QByteArray &data)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    Header header = readHeaders(bytes, data.size());
    ObjectTable objects(header.objects);
    qsizetype pos = PlaceableHeaderBytes + 2 * MetaHeaderWords;
    for (;;) {
        if (data.size() - pos < 6)
            fail("truncated record");
        // The size is in words and includes the three header words: a rectangle record has 7,
        // leaving 4 parameters and moving pos on by 14 bytes.
        const qint64 words = wordAt(bytes + pos) | (qint64(wordAt(bytes + pos + 2)) << 16);
        const quint16 function = wordAt(bytes + pos + 4);
        // This minimum also guarantees that pos advances, so the loop ends.
        if (words < 3)
            fail("record shorter than three words");
        if (words > (data.size() - pos) / 2)
            fail("record runs past the end of the data");
        // The end record is the only normal way out, so data that stops without one fails as
        // truncated. Bytes after it are ignored.
        if (function == Eof)
            break;
        play(Record(function, bytes + pos + 6, words - 3), objects, header.drawing.commands);
        pos += 2 * words;
    }
    // A member of a local is not moved implicitly on return, so without std::move the command list
    // would be copied.
    return std::move(header.drawing);
}

} // namespace metafile
