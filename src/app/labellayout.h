#pragma once

#include "description.h"

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

// A label's text laid out: lines split at CR LF, tabs to stops every eight average
// character widths, broken at blanks or between Chinese characters at the inner width.
struct LaidOutLine {
    QString text;   // the characters of the line, tabs kept, the break's trailing blank kept
    double x = 0;   // pixels from the inner left edge
    double y = 0;   // pixels from the inner top edge, top of the line
    double width = 0;
    double height = 0;
};

class LabelLayout {
public:
    LabelLayout(const QString &caption, const QFont &font, double innerWidth, Alignment alignment);
    const std::vector<LaidOutLine> &lines() const { return m_lines; }
    double tabStopDistance() const { return m_tabStop; }
    // Draws the lines that start above innerHeight; the caller clips to the label.
    void draw(QPainter &painter, QPointF innerTopLeft) const;

private:
    std::vector<std::unique_ptr<QTextLayout>> m_lineLayouts; // one for each line
    std::vector<LaidOutLine> m_lines;
    double m_tabStop = 0;
};
