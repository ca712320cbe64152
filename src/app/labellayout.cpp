#include "labellayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Where a line may end: after a run of blanks, or before or after a Chinese character, as a
// double-byte character stands on its own; never inside a run of ASCII letters, digits and
// marks (Qt would break after its hyphens and slashes). The end of the text is the last.
std::vector<qsizetype> lineEnds(const QString &text)
{
    std::vector<qsizetype> ends;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1];
        const QChar after = text[i];
        const bool afterBlanks = isBlank(before) && !isBlank(after);
        const bool nextToChinese = (before.unicode() > 0x7F || after.unicode() > 0x7F) && !after.isLowSurrogate();
        if (afterBlanks || nextToChinese)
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
        qsizetype start = 0;
        auto first = ends.begin();
        do {
            // Blanks where a line is broken hang past the edge and are not drawn; at the end of
            // the caption or before a CR LF every blank counts.
            auto shownText = [&](qsizetype end, bool broken) {
                return paragraph.mid(start, (broken ? withoutTrailingBlanks(paragraph, start, end) : end) - start);
            };
            const auto fits = [&](qsizetype end) {
                return layOutLine(shownText(end, true), font, option)->lineAt(0).naturalTextWidth() <= width;
            };
            const auto chosen = longestFitting(first, ends.end(), fits);
            auto layout = layOutLine(shownText(*chosen, *chosen < paragraph.size()), font, option);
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
