// The narrative paragraphs of the pages, as built into the program: their length, their
// Big5 size, their shape (blanks, paragraphs, ends) and the punctuation each one uses.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Returns an empty string when the resource cannot be opened; ProseText::SetUp turns that into a
// failure.
QString readProse(const char *file)
{
    QFile f(QStringLiteral(":/prose/") + QString::fromUtf8(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The byte count of the text in code page 950, or nothing when a character has no Big5 code.
std::optional<qsizetype> cp950Size(const QString &text)
{
    iconv_t cd = iconv_open("CP950", "UTF-8");
    // A system whose iconv lacks a CP950 converter gives the same empty result as a character
    // without a code.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray in = text.toUtf8();
    // CP950 needs at most two bytes for a character and UTF-8 at least one, so twice the input
    // size cannot run short.
    QByteArray out(in.size() * 2 + 16, '\0');
    char *inPtr = in.data();
    char *outPtr = out.data();
    size_t inLeft = size_t(in.size());
    size_t outLeft = size_t(out.size());
    // iconv moves the pointers and lowers the two counts as it goes. It returns the number of
    // inexact conversions, or (size_t)-1 on error, so 0 means each character was mapped exactly.
    const size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (converted != 0 || inLeft != 0) // an error, or a character replaced by a look-alike
        return std::nullopt;
    // The space used is the buffer size less what is left. For evo4-label2.txt, 177 two-byte
    // characters and 31 ASCII ones give 385.
    return out.size() - qsizetype(outLeft);
}

// Covers the basic CJK ideograph block and Extension A. Ideographs from other blocks would be
// counted by isFullWidthMark() instead.
bool isChinese(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
}
// Letters and digits count as marks here too; only the blank and control characters are left out.
// Use isAsciiAlnum() to tell punctuation apart.
bool isAsciiMark(char32_t c) { return c > 0x20 && c < 0x7F; }
bool isAsciiAlnum(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
// Takes in whatever is neither ASCII nor an ideograph, so a stray accented letter or symbol also
// turns up among the marks and is reported as unlisted.
bool isFullWidthMark(char32_t c) { return c >= 0x80 && !isChinese(c); }

// Gives one element per code point, with surrogate pairs joined, so sizes and indexes count
// characters and not UTF-16 units.
std::u32string toU32(const QString &text)
{
    const QList<uint> ucs4 = text.toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

// The paragraphs of a text that runs of two or more blanks join, and those runs.
struct Paragraphs {
    // There is one more text than there are joins, and joins[k] lies between texts[k] and texts[k
    // + 1]. A run at the very start or end of the input leaves an empty text on that side.
    std::vector<std::u32string> texts;
    std::vector<int> joins;
};

Paragraphs splitParagraphs(const std::u32string &text)
{
    Paragraphs result;
    std::u32string current;
    // Measures the run of blanks at i and then decides: two or more end the paragraph, one stays
    // part of it. "AB  C D" gives the texts "AB" and "C D" with joins {2}.
    for (size_t i = 0; i < text.size();) {
        size_t run = 0;
        while (i + run < text.size() && text[i + run] == U' ')
            ++run;
        if (run >= 2) {
            result.texts.push_back(current);
            result.joins.push_back(int(run));
            current.clear();
            i += run;
        } else if (run == 1) {
            current += U' ';
            ++i;
        } else {
            current += text[i++];
        }
    }
    result.texts.push_back(current);
    return result;
}

// What stands on either side of each single blank.
struct BlankKinds {
    // In an expected row, -1 leaves a kind unchecked. classifySingleBlanks() starts from zeros
    // instead, because it counts.
    int betweenAscii = -1;
    int asciiAndChinese = -1;
    int afterFullWidth = -1;
    int inEllipsis = -1;
};

BlankKinds classifySingleBlanks(const std::u32string &text)
{
    BlankKinds kinds{0, 0, 0, 0};
    // The first and last characters are skipped since they lack a neighbour. Writing i + 1 <
    // size() also keeps the unsigned arithmetic from wrapping on an empty text.
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != U' ' || text[i - 1] == U' ' || text[i + 1] == U' ')
            continue;
        const char32_t before = text[i - 1];
        const char32_t after = text[i + 1];
        // The ellipsis test must come first, because a full stop is an ASCII mark too and ". ."
        // would otherwise count as betweenAscii. A blank that fits none of the four kinds, such as
        // one between two ideographs, is not counted.
        if (before == U'.' && after == U'.')
            ++kinds.inEllipsis;
        else if (isAsciiMark(before) && isAsciiMark(after))
            ++kinds.betweenAscii;
        else if ((isAsciiMark(before) && isChinese(after)) || (isChinese(before) && isAsciiMark(after)))
            ++kinds.asciiAndChinese;
        else if (isFullWidthMark(before))
            ++kinds.afterFullWidth;
    }
    return kinds;
}

int countAsciiRuns(const std::u32string &text)
{
    int runs = 0;
    // Counts the places where a run begins, meaning an ASCII mark with no ASCII mark before it.
    // "EVO3 2.0" has two runs, at E and at 2.
    for (size_t i = 0; i < text.size(); ++i)
        if (isAsciiMark(text[i]) && (i == 0 || !isAsciiMark(text[i - 1])))
            ++runs;
    return runs;
}

enum class Start { Any, AsciiLetter, Chinese, Digit, Blank };

bool startsAs(char32_t c, Start start)
{
    switch (start) {
    case Start::Any: return true;
    case Start::AsciiLetter: return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    case Start::Chinese: return isChinese(c);
    case Start::Digit: return c >= U'0' && c <= U'9';
    case Start::Blank: return c == U' ';
    }
    return false;
}

struct Mark {
    const char *mark;
    int count; // -1: used, how often is free
};

// The expected shape of one text. A count of -1 or a null pointer switches its check off, but
// joins, leadingBlanks, singleBlanks and ends are checked in every row, so their defaults demand
// no blanks and a closing "。". An empty paragraphs list stands for one paragraph of the full
// length.
struct ProseCase {
    const char *name;
    const char *file;
    int length;
    int cp950Bytes = -1;         // -1: encodable, of any size
    int chinese = -1;            // ideographs
    int asciiNonBlank = -1;
    int asciiRuns = -1;
    const char *asciiAllowed = nullptr; // ASCII besides letters, digits and the blank
    std::vector<int> paragraphs; // lengths, after any leading blank
    std::vector<int> joins;      // the runs of blanks between them
    int leadingBlanks = 0;
    int singleBlanks = 0;
    BlankKinds blankKinds;
    Start start = Start::Any;
    const char *ends = "。";
    const char *firstParagraphEnds = nullptr;
    std::vector<Mark> marks;     // counts of full-width marks
    bool onlyListedMarks = true; // no full-width mark besides those listed
};

// googletest finds this by argument-dependent lookup and prints the file name as the parameter
// value.
void PrintTo(const ProseCase &row, std::ostream *os) { *os << row.file; }

class ProseText : public ::testing::TestWithParam<ProseCase> {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can count on a
    // text that is not empty. Both members hold the same text, once as QString and once by code
    // point.
    void SetUp() override
    {
        const QString text = readProse(GetParam().file);
        ASSERT_FALSE(text.isEmpty()) << "missing resource :/prose/" << GetParam().file;
        qtext = text;
        u32 = toU32(text);
    }
    QString qtext;
    std::u32string u32;
};

TEST_P(ProseText, HasItsLengthAndBig5Size)
{
    const ProseCase &row = GetParam();
    EXPECT_EQ(qsizetype(u32.size()), row.length);
    const std::optional<qsizetype> bytes = cp950Size(qtext);
    ASSERT_TRUE(bytes.has_value()) << "a character has no code in code page 950";
    if (row.cp950Bytes >= 0)
        EXPECT_EQ(*bytes, row.cp950Bytes);
}

TEST_P(ProseText, IsOneLineWithoutTabs)
{
    EXPECT_FALSE(qtext.contains(QLatin1Char('\r')));
    EXPECT_FALSE(qtext.contains(QLatin1Char('\n')));
    EXPECT_FALSE(qtext.contains(QLatin1Char('\t')));
    EXPECT_FALSE(qtext.contains(QChar(0x3000))) << "an ideographic space instead of a blank";
}

TEST_P(ProseText, HasItsParagraphsAndBlanks)
{
    const ProseCase &row = GetParam();
    size_t leading = 0;
    while (leading < u32.size() && u32[leading] == U' ')
        ++leading;
    EXPECT_EQ(int(leading), row.leadingBlanks);
    ASSERT_FALSE(u32.empty());
    EXPECT_NE(u32.back(), U' ');

    // Without this cut, two or more leading blanks would produce an empty first paragraph. The
    // parts must add up to the length: for F355Engine, 1 leading blank + 177 + 7 + 236 = 421.
    const std::u32string body = u32.substr(leading);
    const Paragraphs split = splitParagraphs(body);
    std::vector<int> lengths;
    for (const std::u32string &p : split.texts)
        lengths.push_back(int(p.size()));
    // The fallback uses the whole length, leading blanks included, so a row with leading blanks
    // has to list its paragraphs.
    const std::vector<int> expectedLengths = row.paragraphs.empty() ? std::vector<int>{row.length} : row.paragraphs;
    EXPECT_EQ(lengths, expectedLengths);
    EXPECT_EQ(split.joins, row.joins);

    const BlankKinds kinds = classifySingleBlanks(body);
    // Blanks that belong to a join are taken out of the total. The F355Engine body has 22 blanks,
    // of which 7 form the join, leaving 15 single ones, split by kind into 0 + 11 + 2 + 2.
    const int singles = int(std::count(body.begin(), body.end(), U' '))
        - std::accumulate(split.joins.begin(), split.joins.end(), 0);
    EXPECT_EQ(singles, row.singleBlanks);
    if (row.blankKinds.betweenAscii >= 0)
        EXPECT_EQ(kinds.betweenAscii, row.blankKinds.betweenAscii);
    if (row.blankKinds.asciiAndChinese >= 0)
        EXPECT_EQ(kinds.asciiAndChinese, row.blankKinds.asciiAndChinese);
    if (row.blankKinds.afterFullWidth >= 0)
        EXPECT_EQ(kinds.afterFullWidth, row.blankKinds.afterFullWidth);
    if (row.blankKinds.inEllipsis >= 0)
        EXPECT_EQ(kinds.inEllipsis, row.blankKinds.inEllipsis);

    if (row.firstParagraphEnds) {
        const std::u32string end = toU32(QString::fromUtf8(row.firstParagraphEnds));
        // firstParagraphEnds makes sense only for a text that really splits, so a single paragraph
        // is a failure here.
        ASSERT_GE(split.texts.size(), 2u);
        EXPECT_TRUE(split.texts.front().ends_with(end));
    }
}

TEST_P(ProseText, StartsAndEndsAsGiven)
{
    const ProseCase &row = GetParam();
    ASSERT_FALSE(u32.empty());
    EXPECT_TRUE(startsAs(u32.front(), row.start)) << "first character U+" << std::hex << uint(u32.front());
    EXPECT_TRUE(qtext.endsWith(QString::fromUtf8(row.ends)));
}

TEST_P(ProseText, HasItsCharactersAndPunctuation)
{
    const ProseCase &row = GetParam();
    int chinese = 0;
    int asciiNonBlank = 0;
    std::map<char32_t, int> fullWidth;
    // The classes do not overlap, and blanks fall into none of them. In Evo3Features, 118
    // ideographs, 9 full-width marks and 32 ASCII characters make up the length of 159.
    for (char32_t c : u32) {
        if (isChinese(c))
            ++chinese;
        else if (isFullWidthMark(c))
            ++fullWidth[c];
        else if (isAsciiMark(c))
            ++asciiNonBlank;
    }
    if (row.chinese >= 0)
        EXPECT_EQ(chinese, row.chinese);
    if (row.asciiNonBlank >= 0)
        EXPECT_EQ(asciiNonBlank, row.asciiNonBlank);
    if (row.asciiRuns >= 0)
        EXPECT_EQ(countAsciiRuns(u32), row.asciiRuns);

    for (const Mark &m : row.marks) {
        // Just the first character of the entry is used, so each Mark must hold a single
        // character.
        const char32_t mark = toU32(QString::fromUtf8(m.mark)).front();
        if (m.count >= 0)
            EXPECT_EQ(fullWidth[mark], m.count) << m.mark;
        else
            EXPECT_GT(fullWidth[mark], 0) << m.mark;
        // Looking up an absent mark inserts it with count 0. Erasing every listed mark afterwards
        // leaves exactly the unlisted ones for the check below.
        fullWidth.erase(mark);
    }
    if (row.onlyListedMarks) {
        for (const auto &[mark, count] : fullWidth)
            ADD_FAILURE() << "unlisted mark U+" << std::hex << uint(mark) << " (" << std::dec << count << " times)";
    }

    if (row.asciiAllowed) {
        const std::u32string allowed = toU32(QString::fromUtf8(row.asciiAllowed));
        for (char32_t c : u32) {
            if (isAsciiMark(c) && !isAsciiAlnum(c))
                EXPECT_NE(allowed.find(c), std::u32string::npos) << "unexpected ASCII " << char(c);
        }
    }
}

// The numbers of a row depend on one another, so an edited text usually changes several. In
// F355Spider, 386 ideographs and 31 marks take two bytes each, 145 ASCII characters and 12 blanks
// one each: 574 characters and 991 bytes.
const ProseCase proseCases[] = {
    {.name = "Evo3Features", .file = "evo3-label2.txt", .length = 159, .cp950Bytes = 286, .chinese = 118,
     .asciiNonBlank = 32, .asciiRuns = 9, .asciiAllowed = ".%", .start = Start::Any,
     .marks = {{"，", 4}, {"、", 3}, {"：", 1}, {"。", 1}}},
    {.name = "Evo3Introduction", .file = "evo3-label1.txt", .length = 78, .cp950Bytes = 135, .chinese = 54,
     .asciiNonBlank = 21, .asciiAllowed = ",()", .marks = {{"，", 2}, {"。", 1}}},
    {.name = "Evo4Features", .file = "evo4-label2.txt", .length = 208, .cp950Bytes = 385, .chinese = 164,
     .asciiNonBlank = 31, .asciiRuns = 7, .asciiAllowed = ".", .marks = {{"，", 9}, {"、", 3}, {"。", 1}}},
    {.name = "Evo4Introduction", .file = "evo4-label1.txt", .length = 282, .cp950Bytes = 507, .onlyListedMarks = false},
    {.name = "Evo7Introduction", .file = "evo7-label3.txt", .length = 106, .cp950Bytes = 174, .asciiAllowed = "",
     .start = Start::AsciiLetter, .marks = {{"，", -1}, {"。", -1}}},
    {.name = "Evo7Features", .file = "evo7-label2.txt", .length = 200, .cp950Bytes = 370, .asciiAllowed = "",
     .start = Start::Chinese, .marks = {{"，", -1}, {"、", -1}, {"。", -1}}},
    {.name = "EvoHistory", .file = "evohistory-label1.txt", .length = 136, .asciiAllowed = ",.!", .singleBlanks = 3,
     .ends = "……..!", .marks = {{"…", 2}}},
    {.name = "F355Spider", .file = "f355-label2.txt", .length = 574, .cp950Bytes = 991, .chinese = 386,
     .asciiNonBlank = 145, .singleBlanks = 12,
     .blankKinds = {.betweenAscii = 8, .asciiAndChinese = 3, .afterFullWidth = 1, .inEllipsis = 0},
     .start = Start::AsciiLetter,
     .marks = {{"，", 16}, {"。", 9}, {"、", 2}, {"？", 2}, {"－", 1}, {"；", 1}}},
    {.name = "F355Engine", .file = "f355-label4.txt", .length = 421, .cp950Bytes = 732, .chinese = 284,
     .asciiNonBlank = 87, .paragraphs = {177, 236}, .joins = {7}, .leadingBlanks = 1, .singleBlanks = 15,
     .blankKinds = {.betweenAscii = 0, .asciiAndChinese = 11, .afterFullWidth = 2, .inEllipsis = 2},
     .start = Start::Blank, .ends = "！", .firstParagraphEnds = "！)",
     .marks = {{"，", 12}, {"、", 5}, {"。", 2}, {"！", 2}, {"？", 1}, {"「", 1}, {"」", 1}, {"～", 1}, {"（", 1},
               {"）", 1}}},
    {.name = "Impreza22B", .file = "form1-label2.txt", .length = 679, .cp950Bytes = 1095, .chinese = 412,
     .asciiNonBlank = 243, .paragraphs = {259, 247, 163}, .joins = {8, 2}, .singleBlanks = 10,
     .blankKinds = {.betweenAscii = 10, .asciiAndChinese = 0, .afterFullWidth = 0, .inEllipsis = 0},
     .ends = ".", .marks = {{"。", 4}}},
    {.name = "MotoRex", .file = "motorex-label2.txt", .length = 669, .cp950Bytes = 931, .chinese = 234,
     .asciiAllowed = "-,.\"/", .paragraphs = {258, 402}, .joins = {9}, .singleBlanks = 234,
     .start = Start::AsciiLetter, .onlyListedMarks = false},
    {.name = "BmwCoupeExterior", .file = "form2-label2.txt", .length = 187, .asciiAllowed = "-+", .singleBlanks = 1,
     .onlyListedMarks = false},
    {.name = "BmwCoupeInterior", .file = "form2-label3.txt", .length = 243, .asciiAllowed = "-+", .singleBlanks = 2,
     .onlyListedMarks = false},
    {.name = "LexusFacelift", .file = "form3-label2.txt", .length = 235, .asciiAllowed = "-+", .singleBlanks = 2,
     .onlyListedMarks = false},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pages, ProseText, ::testing::ValuesIn(proseCases),
                         [](const ::testing::TestParamInfo<ProseCase> &info) { return std::string(info.param.name); });

TEST(ProseComposition, Evo4IntroductionRepeatsTheFeaturesAfterItsOpeningSentence)
{
    const std::u32string introduction = toU32(readProse("evo4-label1.txt"));
    const std::u32string features = toU32(readProse("evo4-label2.txt"));
    // Both sizes must hold before the subtraction below, which is unsigned and would wrap if the
    // introduction were the shorter text.
    ASSERT_EQ(introduction.size(), 282u);
    ASSERT_EQ(features.size(), 208u);
    EXPECT_TRUE(introduction.ends_with(features));

    const std::u32string opening = introduction.substr(0, introduction.size() - features.size());
    EXPECT_EQ(opening.size(), 74u);
    EXPECT_EQ(opening.back(), U'。');
    // The first full stop found is also the last character, at index 73 of 74, so there is no
    // earlier sentence end.
    EXPECT_EQ(opening.find(U'。'), opening.size() - 1) << "the opening is one sentence";
    // The opening takes 507 - 385 = 122 bytes. A failed conversion counts as 0 and so misses that
    // difference, even if both fail.
    EXPECT_EQ(cp950Size(readProse("evo4-label1.txt")).value_or(0) - cp950Size(readProse("evo4-label2.txt")).value_or(0),
              122);
}

// The MotoRex paragraphs set one blank between neighbouring tokens, but none before the
// closing marks and none after any of the six marks.
TEST(ProseComposition, MotoRexKeepsOneBlankBetweenTokens)
{
    const std::u32string text = toU32(readProse("motorex-label2.txt"));
    const std::u32string marks = U"，、。：「」";
    // The six marks without the opening bracket, which does take a blank before it unless another
    // mark precedes it.
    const std::u32string noBlankBefore = U"，、。：」";
    const std::u32string asciiInRun = U"-,.\"";
    const Paragraphs split = splitParagraphs(text);
    ASSERT_EQ(split.texts.size(), 2u);

    int chineseBeforeBlank = 0;
    int chineseBeforeMark = 0;
    for (const std::u32string &paragraph : split.texts) {
        // Blanks are dropped while cutting the paragraph into tokens, then put back by rule alone;
        // if the result equals the paragraph, its blanks follow the rule. An ideograph, a mark or
        // a slash is a token by itself, and a run of ASCII characters is one token.
        std::vector<std::u32string> tokens;
        for (size_t i = 0; i < paragraph.size();) {
            const char32_t c = paragraph[i];
            if (c == U' ') {
                ++i;
            } else if (isChinese(c) || marks.find(c) != std::u32string::npos || c == U'/') {
                tokens.emplace_back(1, c);
                ++i;
            } else {
                const size_t start = i;
                while (i < paragraph.size() && paragraph[i] != U' ' && paragraph[i] != U'/'
                       && (isAsciiAlnum(paragraph[i]) || asciiInRun.find(paragraph[i]) != std::u32string::npos))
                    ++i;
                // Besides reporting a foreign character, this ends the test when nothing was
                // consumed; the loop would otherwise stay at the same i forever.
                ASSERT_GT(i, start) << "character outside the tokens: U+" << std::hex << uint(c);
                tokens.push_back(paragraph.substr(start, i - start));
            }
        }
        ASSERT_FALSE(tokens.empty());
        // The tokens 車 ， 2.0 L become "車，2.0 L": no blank before the comma, none after it, and one
        // between the last two tokens.
        std::u32string rebuilt = tokens.front();
        for (size_t k = 1; k < tokens.size(); ++k) {
            const std::u32string &previous = tokens[k - 1];
            const std::u32string &next = tokens[k];
            const bool markBefore = previous.size() == 1 && marks.find(previous[0]) != std::u32string::npos;
            const bool closingNext = next.size() == 1 && noBlankBefore.find(next[0]) != std::u32string::npos;
            if (!markBefore && !closingNext)
                rebuilt += U' ';
            rebuilt += next;
            // An ideograph is not a mark, so a blank follows it unless a closing mark comes next.
            // The last token is "。", so each ideograph has a successor, and the two totals, 212 +
            // 22, add up to the 234 ideographs of the MotoRex row.
            if (previous.size() == 1 && isChinese(previous[0]))
                ++(closingNext ? chineseBeforeMark : chineseBeforeBlank);
        }
        EXPECT_TRUE(rebuilt == paragraph) << "blanks differ from the token rule";
        EXPECT_EQ(paragraph.back(), U'。');
    }
    EXPECT_EQ(chineseBeforeBlank, 212);
    EXPECT_EQ(chineseBeforeMark, 22);
}

} // namespace
