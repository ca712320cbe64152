/*
 * Checks how Metafile parses and draws small files assembled in memory. Fixture collects records
 * and bytes() adds the headers, checksum and end record; parseExact parses the result and render
 * paints it on a white image whose pixels the tests read. Malformed inputs come from overwriting a
 * word with patch, editing a Fixture with change, or cutting a good file short, and the parser has
 * to throw on them. Records name pens and brushes by table slot, handed out in creation order from
 * 0, so the order of the pen and brush calls decides what select refers to.
 */
#include "metafile.h"
#include "runtimeerror.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The fixed quint16 type lets these function numbers be passed to record() and stored as file
// words without a cast.
enum : quint16 {
    SetPolyFillMode = 0x0106,
    SelectObject = 0x012D,
    SetBkColor = 0x0201,
    DeleteObject = 0x01F0,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    CreatePen = 0x02FA,
    CreateBrush = 0x02FC,
    Polygon = 0x0324,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    PolyPolygon = 0x0538,
};

// Byte offsets into what bytes() returns. The placeable header takes 11 words (22 bytes) and the
// metafile header 9 words (18 bytes), so the records start at 40. The right edge of the bounds is
// word 5, hence byte 10; the header size is the second word after byte 22, hence byte 24.
constexpr qsizetype BoundsRightOffset = 10;
constexpr qsizetype MetaHeaderSizeOffset = 24;
constexpr qsizetype RecordsOffset = 40;

// Builds a small placeable metafile word by word, headers filled in as a writer would.
struct Fixture {
    QRect box{0, 0, 100, 100};
    quint16 inch = 1440;
    quint16 objects = 4;
    std::vector<quint16> records;

    // The size counts 16-bit words, includes the record's own three-word head and is stored low
    // word first: select(1) has one parameter and so gets size 4.
    Fixture &record(quint16 function, std::vector<quint16> params)
    {
        const auto size = quint32(3 + params.size());
        records.insert(records.end(), {quint16(size & 0xFFFF), quint16(size >> 16), function});
        records.insert(records.end(), params.begin(), params.end());
        return *this;
    }
    // The colour is 0x00BBGGRR, split low word first: red, 0x0000FF, becomes the words 0x00FF and
    // 0.
    Fixture &pen(quint32 bgr, quint16 width)
    {
        return record(CreatePen, {0, width, 0, quint16(bgr), quint16(bgr >> 16)});
    }
    Fixture &brush(quint32 bgr) { return record(CreateBrush, {0, quint16(bgr), quint16(bgr >> 16), 0}); }
    Fixture &select(quint16 index) { return record(SelectObject, {index}); }
    Fixture &polygon(std::vector<QPoint> points)
    {
        std::vector<quint16> params{quint16(points.size())};
        for (QPoint p : points)
            params.insert(params.end(), {quint16(p.x()), quint16(p.y())});
        return record(Polygon, params);
    }

    QByteArray bytes() const
    {
        // The far edges are computed from width and height, since QRect::right() is one less than
        // left + width.
        std::vector<quint16> words{0xCDD7,
                                   0x9AC6,
                                   0,
                                   quint16(box.left()),
                                   quint16(box.top()),
                                   quint16(box.left() + box.width()),
                                   quint16(box.top() + box.height()),
                                   inch,
                                   0,
                                   0};
        // The XOR of the ten words so far, so it has to be taken before the metafile header is
        // appended.
        quint16 checksum = 0;
        for (quint16 w : words)
            checksum ^= w;
        words.push_back(checksum);
        // The size in words without the placeable header: 9 for the metafile header, then the
        // records, then 3 for the end record.
        const auto total = quint32(9 + records.size() + 3);
        words.insert(words.end(), {1, 9, 0x0300, quint16(total), quint16(total >> 16), objects, 100, 0, 0});
        words.insert(words.end(), records.begin(), records.end());
        words.insert(words.end(), {3, 0, 0});
        QByteArray out;
        // Low byte first, whatever the byte order of the host.
        for (quint16 w : words)
            out.append(char(w & 0xFF)).append(char(w >> 8));
        return out;
    }
};

void putWord(QByteArray &data, qsizetype offset, quint16 value)
{
    data[offset] = char(value & 0xFF);
    data[offset + 1] = char(value >> 8);
}

// Parses from a buffer of exactly the data's size, so a read past its end is a heap overflow
// that the address sanitizer reports.
Metafile parseExact(const QByteArray &data)
{
    // At least one byte, so an empty file gets a buffer too. The buffer is freed on return and
    // fromRawData does not copy it, so the returned Metafile must not refer to the input bytes.
    auto buffer = std::make_unique<char[]>(std::max<qsizetype>(data.size(), 1));
    std::copy(data.begin(), data.end(), buffer.get());
    return Metafile::parse(QByteArray::fromRawData(buffer.get(), data.size()));
}

QImage render(const QByteArray &data, QSize size, const QRectF &target)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    parseExact(data).draw(painter, target);
    return image;
}

QImage render(const Fixture &fixture)
{
    // With the default box of 100 × 100, one logical unit is one pixel here.
    return render(fixture.bytes(), QSize(100, 100), QRectF(0, 0, 100, 100));
}

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb green = 0xFF00FF00;
constexpr quint32 redBgr = 0x0000FF;
constexpr quint32 greenBgr = 0x00FF00;

TEST(MetafileDrawing, FillsPolygonWithBrushAndOutlinesItWithPen)
{
    Fixture f;
    // The pen takes slot 0 and the brush slot 1. A pen 8 wide is centred on the outline, so the
    // left edge at x = 20 covers about 16 to 24 and hides the fill there.
    f.pen(greenBgr, 8).brush(redBgr).select(0).select(1).polygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}});
    const QImage image = render(f);
    EXPECT_EQ(image.pixel(50, 50), red);
    EXPECT_EQ(image.pixel(20, 50), green);
    EXPECT_EQ(image.pixel(50, 79), green);
    EXPECT_EQ(image.pixel(10, 50), white);
    EXPECT_EQ(image.pixel(50, 90), white);
}

TEST(MetafileDrawing, SkipsUnknownRecordsAndReusesTheLowestFreeObjectSlot)
{
    Fixture f;
    // Deleting slot 0 frees it for the green brush while the red one stays in slot 1, so the next
    // pen gets slot 2. Had the green brush been appended instead, select(0) would meet an empty
    // slot.
    f.record(SetBkColor, {0x1234, 0x0056}).pen(0, 0).brush(redBgr).record(DeleteObject, {0}).brush(greenBgr);
    f.record(CreatePen, {5, 0, 0, 0, 0})
        .select(2)
        .select(0)
        .polygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    EXPECT_EQ(render(f).pixel(50, 50), green);
}

TEST(MetafileDrawing, DrawsEllipseInsideItsRectangleAndRectangleToItsCorners)
{
    Fixture f;
    f.record(CreatePen, {5, 0, 0, 0, 0}).brush(redBgr).select(0).select(1);
    // The parameters run bottom, right, top, left: the ellipse spans 0..100 × 0..50 and the
    // rectangle 0..60 × 60..100. Pen style 5 draws no outline.
    f.record(Ellipse, {50, 100, 0, 0}).record(Rectangle, {100, 60, 60, 0});
    const QImage image = render(f);
    EXPECT_EQ(image.pixel(50, 25), red);
    EXPECT_EQ(image.pixel(3, 3), white);
    EXPECT_EQ(image.pixel(2, 97), red);
    EXPECT_EQ(image.pixel(80, 80), white);
}

TEST(MetafileDrawing, MapsWindowOriginAndExtentOntoTarget)
{
    Fixture f;
    // The box differs from the window set below: scaling by the box would put the rectangle at
    // 40..50 × 35..40, away from the pixels expected to be red.
    f.box = QRect(0, 0, 2000, 1000);
    // Both records give y before x: origin (200, 100), extent 400 wide and 200 high.
    f.record(SetWindowOrg, {100, 200}).record(SetWindowExt, {200, 400});
    f.record(CreatePen, {5, 0, 0, 0, 0}).brush(redBgr).select(0).select(1);
    f.record(Rectangle, {200, 400, 150, 300});
    // Logical 300..400 × 150..200 lands at 60..110 × 45..70 in a target at 10,20 sized 200 × 100.
    const QImage image = render(f.bytes(), QSize(130, 130), QRectF(10, 20, 200, 100));
    EXPECT_EQ(image.pixel(61, 46), red);
    EXPECT_EQ(image.pixel(109, 69), red);
    EXPECT_EQ(image.pixel(58, 57), white);
    EXPECT_EQ(image.pixel(85, 43), white);
    EXPECT_EQ(image.pixel(85, 72), white);
}

TEST(MetafileDrawing, WithoutWindowRecordsTheBoundingBoxFillsTheTarget)
{
    Fixture f;
    // The box spans -50..150 × 100..500, so a rectangle reaching down to 300 fills the upper half
    // of the image. Its left edge -50 is stored as 0xFFCE and has to be read as signed.
    f.box = QRect(-50, 100, 200, 400);
    f.record(CreatePen, {5, 0, 0, 0, 0}).brush(redBgr).select(0).select(1);
    f.record(Rectangle, {quint16(300), quint16(150), quint16(100), quint16(-50)});
    const QImage image = render(f);
    EXPECT_EQ(image.pixel(1, 1), red);
    EXPECT_EQ(image.pixel(98, 48), red);
    EXPECT_EQ(image.pixel(50, 52), white);
}

TEST(MetafileFrame, IsTheBoundingBoxInTwips)
{
    Fixture f;
    f.box = QRect(10, 20, 360, 180);
    f.inch = 720;
    // 360 units at 720 per inch are half an inch, which is 720 twips; 180 units give 360.
    EXPECT_EQ(parseExact(f.bytes()).frameTwips(), QSizeF(720, 360));
}

struct FillCase {
    const char *name;
    quint16 mode;
    QRgb hole;
};

class MetafileFillMode : public ::testing::TestWithParam<FillCase> {};

TEST_P(MetafileFillMode, DecidesWhetherTheInnerRingOfAPolyPolygonIsAHole)
{
    Fixture f;
    f.record(CreatePen, {5, 0, 0, 0, 0})
        .brush(redBgr)
        .select(0)
        .select(1)
        .record(SetPolyFillMode, {GetParam().mode});
    // Two rings wound the same way: only the even-odd rule leaves the inner one empty.
    f.record(PolyPolygon, {2, 4, 4, 10, 10, 90, 10, 90, 90, 10, 90, 30, 30, 70, 30, 70, 70, 30, 70});
    const QImage image = render(f);
    EXPECT_EQ(image.pixel(20, 50), red);
    // This point lies in both rings: the even count leaves it empty in mode 1, and the nonzero
    // winding number fills it in mode 2.
    EXPECT_EQ(image.pixel(50, 50), GetParam().hole);
    EXPECT_EQ(image.pixel(95, 50), white);
}

INSTANTIATE_TEST_SUITE_P(Modes, MetafileFillMode,
                         ::testing::Values(FillCase{"Alternate", 1, white}, FillCase{"Winding", 2, red}),
                         [](const auto &info) { return std::string(info.param.name); });

QByteArray drawing()
{
    Fixture f;
    f.pen(greenBgr, 2).brush(redBgr).select(0).select(1).polygon({{20, 20}, {80, 20}, {50, 80}});
    return f.bytes();
}

using Maker = std::function<QByteArray()>;

// The good drawing with one word overwritten; header words keep their old checksum.
Maker patch(qsizetype offset, quint16 value)
{
    // Captures by value, because the maker runs only when its test does, after patch has returned.
    return [=] {
        QByteArray data = drawing();
        putWord(data, offset, value);
        return data;
    };
}

// bytes() computes the checksum after the edit, so a bad header field is not masked by a checksum
// mismatch.
Maker change(std::function<void(Fixture &)> edit)
{
    return [=] {
        Fixture f;
        edit(f);
        return f.bytes();
    };
}

Maker withRecord(quint16 function, std::vector<quint16> params)
{
    return change([=](Fixture &f) { f.record(function, params); });
}

struct MalformedCase {
    const char *name;
    Maker make;
};

class MetafileMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MetafileMalformed, IsRejectedAsInvalidPicture)
{
    try {
        parseExact(GetParam().make());
        FAIL() << "accepted";
    } catch (const RuntimeError &error) {
        // The error is built just for its number, so a RuntimeError of another kind does not pass.
        EXPECT_EQ(error.number(), RuntimeError::invalidPicture({}).number());
    }
}

// The patched record is the first of drawing(), a pen of 8 words: size 2 is less than a record
// head, 200 words run past the 112-byte file, and a high word of 1 makes the size 65544. A table
// of four objects has slots 0 to 3, hence the 4 in the PastTable rows.
const MalformedCase malformedCases[] = {
    {"Empty", [] { return QByteArray(); }},
    {"WrongKey", patch(0, 0)},
    {"BadChecksum", patch(BoundsRightOffset, 99)},
    {"PlaceableHeaderCut", [] { return drawing().left(18); }},
    {"MetaHeaderCut", [] { return drawing().left(RecordsOffset - 2); }},
    {"BadMetaHeaderSize", patch(MetaHeaderSizeOffset, 12)},
    {"ZeroUnitsPerInch", change([](Fixture &f) { f.inch = 0; })},
    {"EmptyFrame", change([](Fixture &f) { f.box.setWidth(0); })},
    {"NoEndRecord", [] { return drawing().chopped(6); }},
    {"EndRecordCut", [] { return drawing().chopped(2); }},
    {"RecordBelowThreeWords", patch(RecordsOffset, 2)},
    {"RecordRunsPastData", patch(RecordsOffset, 200)},
    {"RecordSizeHighWord", patch(RecordsOffset + 2, 1)},
    {"PolygonCountPastRecord", withRecord(Polygon, {3, 0, 0, 10, 0})},
    {"PolygonCountNegative", withRecord(Polygon, {0xFFFF, 0, 0})},
    {"PolygonWithoutCount", withRecord(Polygon, {})},
    {"PolyPolygonPointsPastRecord", withRecord(PolyPolygon, {2, 3, 0xFFFF, 0, 0, 1, 1, 2, 2})},
    {"PolyPolygonCountsPastRecord", withRecord(PolyPolygon, {9, 1, 1})},
    {"PenRecordCut", withRecord(CreatePen, {0, 1, 0})},
    {"RectangleCut", withRecord(Rectangle, {10, 10, 0})},
    {"ZeroWindowExtent", withRecord(SetWindowExt, {0, 100})},
    {"UnknownFillMode", withRecord(SetPolyFillMode, {3})},
    {"DeletePastTable", withRecord(DeleteObject, {4})},
    {"SelectPastTable", change([](Fixture &f) { f.pen(0, 1).select(4); })},
    {"SelectEmptySlot", change([](Fixture &f) { f.pen(0, 1).select(1); })},
    {"SelectDeleted", change([](Fixture &f) { f.pen(0, 1).record(DeleteObject, {0}).select(0); })},
    {"MoreObjectsThanDeclared", change([](Fixture &f) {
         // With one slot declared, the pen fills the table and the brush finds no room.
         f.objects = 1;
         f.pen(0, 1).brush(0);
     })},
};

INSTANTIATE_TEST_SUITE_P(Inputs, MetafileMalformed, ::testing::ValuesIn(malformedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MetafileMalformed, EveryTruncationOfAGoodFileIsRejected)
{
    const QByteArray good = drawing();
    // Shows that the uncut file parses; otherwise the cuts could be rejected for an unrelated
    // reason.
    ASSERT_NO_THROW(parseExact(good));
    for (qsizetype length = 0; length < good.size(); ++length)
        EXPECT_THROW(parseExact(good.left(length)), RuntimeError) << "length " << length;
}

} // namespace
