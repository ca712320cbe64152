#include "labellayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace {

Qt::Alignment toQt(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Centre: return Qt::AlignHCenter;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

// The average character of a Chinese face is a full-width one: the sheets and price cards
// rely on stops that wide to line their values up. A face without Chinese uses its own
// average width.
double averageCharacterWidth(const QFontMetricsF &metrics)
{
    const QChar ideograph(0x4E2D);
    return metrics.inFont(ideograph) ? metrics.horizontalAdvance(ideograph) : metrics.averageCharWidth();
}

} // namespace

LabelLayout::LabelLayout(const QString &caption, const QFont &font, double innerWidth, Alignment alignment)
{
    const QFontMetricsF metrics(font);
    m_tabStop = 8 * averageCharacterWidth(metrics);
    QTextOption option(toQt(alignment));
    // Qt's line breaking breaks at blanks and between Chinese characters; a word wider than
    // the label is broken anywhere rather than run past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(m_tabStop);

    const double width = std::max(innerWidth, 0.0);
    double y = 0;
    const QStringList paragraphs = caption.split(QStringLiteral("\r\n"));
    for (const QString &paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            m_lines.push_back({paragraph.mid(line.textStart(), line.textLength()), line.naturalTextRect().left(), y,
                               line.naturalTextWidth(), line.height()});
            y += line.height();
        }
        layout->endLayout();
        if (paragraph.isEmpty() && layout->lineCount() == 0)
            y += metrics.height();
        m_paragraphs.push_back(std::move(layout));
    }
}

void LabelLayout::draw(QPainter &painter, QPointF innerTopLeft) const
{
    for (const auto &paragraph : m_paragraphs)
        paragraph->draw(&painter, innerTopLeft);
}
