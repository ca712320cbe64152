#include "labellayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A Chinese character is any that takes two bytes in code page 950: ideographs and
// full-width marks alike. Every character of the program's texts is in that code page.
bool isChinese(QChar c)
{
    return c.unicode() > 0x7F;
}

// Where a line may end: after a run of blanks, or between two Chinese characters; never
// between a Chinese and an ASCII character, nor inside a run of ASCII characters (Qt would
// break after its hyphens and slashes). The end of the text is the last.
std::vector<qsizetype> lineEnds(const QString &text)
{
    std::vector<qsizetype> ends;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1];
        const QChar after = text[i];
        const bool afterBlanks = isBlank(before) && !isBlank(after);
        const bool betweenChinese = isChinese(before) && isChinese(after) && !after.isLowSurrogate();
        if (afterBlanks || betweenChinese)
            ends.push_back(i);
    }
    ends.push_back(text.size());
    return ends;
}

double alignedLeft(Alignment alignment, double freeWidth)
{
    switch (alignment) {
    case Alignment::Right: return freeWidth;
    case Alignment::Centre: return freeWidth / 2;
    case Alignment::Left: break;
    }
    return 0;
}

// One line of text on one unwrapped layout.
std::unique_ptr<QTextLayout> layOutLine(const QString &text, const QFont &font, const QTextOption &option)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

qsizetype withoutTrailingBlanks(const QString &text, qsizetype start, qsizetype end)
{
    while (end > start && isBlank(text[end - 1]))
        --end;
    return end;
}

// The last end at which the line still fits, or the first one when none does (a piece wider
// than the label stays whole and is cut off). Lines are short beside long prose, so the search
// gallops forward from the line's start before it halves.
template <class Iterator, class Fits> Iterator longestFitting(Iterator first, Iterator last, const Fits &fits)
{
    if (!fits(*first))
        return first;
    Iterator good = first;
    Iterator bad = last;
    for (std::ptrdiff_t step = 1; std::distance(good, last) > step; step *= 2) {
        const Iterator probe = std::next(good, step);
        if (!fits(*probe)) {
            bad = probe;
            break;
        }
        good = probe;
    }
    return std::prev(std::partition_point(std::next(good), bad, fits));
}

} // namespace

LabelLayout::LabelLayout(const QString &caption, const QFont &font, double innerWidth, Alignment alignment)
{
    const QFontMetricsF metrics(font);
    m_tabStop = 8 * metrics.averageCharWidth();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(m_tabStop);

    const double width = std::max(innerWidth, 0.0);
    double y = 0;
    const QStringList paragraphs = caption.split(QStringLiteral("\r\n"));
    for (const QString &paragraph : paragraphs) {
        const std::vector<qsizetype> ends = lineEnds(paragraph);
        std::map<qsizetype, std::unique_ptr<QTextLayout>> tried;
        qsizetype start = 0;
        auto first = ends.begin();
        do {
            // Blanks where a line is broken hang past the edge and are not drawn; at the end of
            // the caption or before a CR LF every blank counts.
            auto shownText = [&](qsizetype end, bool broken) {
                return paragraph.mid(start, (broken ? withoutTrailingBlanks(paragraph, start, end) : end) - start);
            };
            const auto fits = [&](qsizetype end) {
                auto &layout = tried[end];
                if (!layout)
                    layout = layOutLine(shownText(end, true), font, option);
                return layout->lineAt(0).naturalTextWidth() <= width;
            };
            // The characters' own advances tell where the line most likely ends; the choice is
            // still made, and the line drawn, from lines laid out whole, each at most once.
            std::vector<double> advanced{0};
            const auto likelyFits = [&](qsizetype end) {
                const qsizetype shown = withoutTrailingBlanks(paragraph, start, end);
                while (start + static_cast<qsizetype>(advanced.size()) <= shown) {
                    const QChar c = paragraph[start + static_cast<qsizetype>(advanced.size()) - 1];
                    const double x = advanced.back();
                    advanced.push_back(c == u'\t' ? (std::floor(x / m_tabStop) + 1) * m_tabStop
                                                  : x + metrics.horizontalAdvance(c));
                }
                return advanced[static_cast<std::size_t>(shown - start)] <= width;
            };
            auto guess = first;
            while (std::next(guess) != ends.end() && likelyFits(*std::next(guess)))
                ++guess;
            const bool guessHolds = fits(*guess) && (std::next(guess) == ends.end() || !fits(*std::next(guess)));
            const auto chosen = guessHolds ? guess : longestFitting(first, ends.end(), fits);
            const QString shown = shownText(*chosen, *chosen < paragraph.size());
            auto &triedLayout = tried[*chosen];
            auto layout =
                triedLayout && triedLayout->text() == shown ? std::move(triedLayout) : layOutLine(shown, font, option);
            tried.clear();
            QTextLine line = layout->lineAt(0);
            const double x = alignedLeft(alignment, width - line.naturalTextWidth());
            line.setPosition(QPointF(x, y));
            m_lines.push_back({paragraph.mid(start, *chosen - start), x, y, line.naturalTextWidth(), line.height()});
            y += line.height();
            m_lineLayouts.push_back(std::move(layout));
            start = *chosen;
            first = std::next(chosen);
        } while (start < paragraph.size());
    }
}

void LabelLayout::draw(QPainter &painter, QPointF innerTopLeft) const
{
    for (const auto &layout : m_lineLayouts)
        layout->draw(&painter, innerTopLeft);
}
