#include "clocktext.h"

#include <algorithm>
#include <vector>

namespace {

bool isPatternLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A piece of a QLocale date-time format: a run of one pattern letter (a field), or literal
// text: a quoted part with its quotes, or one character that is no letter.
struct FormatPiece {
    QString text;
    bool field = false;
    bool is(QChar letter) const { return field && text.front() == letter; }
};

std::vector<FormatPiece> splitFormat(const QString &format)
{
    std::vector<FormatPiece> pieces;
    for (qsizetype start = 0; start < format.size();) {
        const QChar first = format[start];
        qsizetype end = start + 1;
        if (first == u'\'') {
            // Quoted text runs to the next quote that is not doubled.
            while (end < format.size()) {
                const bool quote = format[end] == u'\'';
                const bool doubled = quote && end + 1 < format.size() && format[end + 1] == u'\'';
                end += doubled ? 2 : 1;
                if (quote && !doubled)
                    break;
            }
        } else if (isPatternLetter(first)) {
            while (end < format.size() && format[end] == first)
                ++end;
        }
        pieces.push_back({format.mid(start, end - start), isPatternLetter(first)});
        start = end;
    }
    return pieces;
}

// What stands between the hours and the minutes, when it is punctuation or blanks only.
QString hourMinuteSeparator(const std::vector<FormatPiece> &pieces, std::vector<FormatPiece>::const_iterator minutes)
{
    const auto hours = std::find_if(std::make_reverse_iterator(minutes), pieces.crend(),
                                    [](const FormatPiece &piece) { return piece.is(u'h') || piece.is(u'H'); });
    if (hours == pieces.crend())
        return {};
    QString between;
    for (auto piece = hours.base(); piece != minutes; ++piece) {
        if (piece->field)
            return {};
        between += piece->text;
    }
    const bool plain = std::none_of(between.cbegin(), between.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    return plain ? between : QString();
}

// The locale's short time format with seconds after the minutes, separated from them as the
// minutes are from the hours ("H.mm" becomes "H.mm.ss", "AP h:mm" becomes "AP h:mm:ss").
QString timeFormatWithSeconds(const QString &shortFormat)
{
    std::vector<FormatPiece> pieces = splitFormat(shortFormat);
    // Qt's data for some locales (zh_TW) gives the day period as the letter B, which QLocale
    // does not render and which leaves the hours on a 24-hour dial; AP is the locale's own
    // morning and afternoon text (上午, 下午) on the 12-hour dial that the format means.
    for (FormatPiece &piece : pieces) {
        if (piece.is(u'B') || piece.is(u'b'))
            piece.text = QStringLiteral("AP");
    }
    const auto minutes = std::find_if(pieces.cbegin(), pieces.cend(), [](const FormatPiece &p) { return p.is(u'm'); });
    const bool hasSeconds =
        std::any_of(pieces.cbegin(), pieces.cend(), [](const FormatPiece &p) { return p.is(u's'); });
    QString format;
    for (auto piece = pieces.cbegin(); piece != pieces.cend(); ++piece) {
        format += piece->text;
        if (piece == minutes && !hasSeconds) {
            const QString separator = hourMinuteSeparator(pieces, minutes);
            format += (separator.isEmpty() ? QStringLiteral(":") : separator) + QString(piece->text.size(), u's');
        }
    }
    return format;
}

} // namespace

QString clockDateTime(const QDateTime &when, const QLocale &locale)
{
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(when.time(), timeFormatWithSeconds(locale.timeFormat(QLocale::ShortFormat)));
}
