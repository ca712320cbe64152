/*
 * Collects result rows and prints them as a text table with bars between the columns. print() goes
 * through the rows twice, first to find the widest cell of each column and then to write the
 * padded lines, so rows have to be added before it is called. missed() counts the rows that did
 * not reach their target, and the free functions make the text that rows carry.
 */
#include "table.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Columns line up in a terminal: wide (CJK) characters take two cells.
int cells(const QString &text)
{
    int width = 0;
    // toUcs4 joins surrogate pairs, so a character outside the basic plane is counted once. 上午
    // takes four cells, AP two.
    for (const char32_t c : text.toUcs4())
        width += (c >= 0x1100 && (c <= 0x115F || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                                  (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60)))
                     ? 2
                     : 1;
    return width;
}

QString padded(const QString &text, int width)
{
    // Text wider than the column is kept whole, not cut.
    return text + QString(std::max(0, width - cells(text)), QLatin1Char(' '));
}

std::array<QString, 7> cellsOf(const Row &row)
{
    const QString verdict = !row.met ? QString() : *row.met ? QStringLiteral("yes") : QStringLiteral("NO");
    // The order must match the header in print(), which pairs cells with columns by index alone.
    return {row.figure, row.subject, row.measured, row.baseline, row.ratio, row.target, verdict};
}

} // namespace

void Table::print() const
{
    const std::array<QString, 7> header{
        QStringLiteral("figure"), QStringLiteral("subject"), QStringLiteral("measured"), QStringLiteral("baseline"),
        QStringLiteral("ratio"),  QStringLiteral("target"),  QStringLiteral("met")};
    std::array<int, 7> widths{};
    for (std::size_t c = 0; c < header.size(); ++c)
        widths[c] = cells(header[c]);
    for (const Row &row : m_rows) {
        const auto line = cellsOf(row);
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], cells(line[c]));
    }
    const auto printLine = [&](const std::array<QString, 7> &line) {
        QString text = QStringLiteral("|");
        for (std::size_t c = 0; c < line.size(); ++c)
            text += QLatin1Char(' ') + padded(line[c], widths[c]) + QStringLiteral(" |");
        std::printf("%s\n", text.toUtf8().constData());
    };
    printLine(header);
    std::array<QString, 7> rule;
    for (std::size_t c = 0; c < rule.size(); ++c)
        rule[c] = QString(widths[c], QLatin1Char('-'));
    printLine(rule);
    for (const Row &row : m_rows)
        printLine(cellsOf(row));
    std::fflush(stdout);
}

int Table::missed() const
{
    // A row without a target has an empty met and is not counted; testing that first also keeps
    // the dereference valid.
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const Row &row) {
        return row.met && !*row.met;
    }));
}

QString describe(const Figure &figure)
{
    // spread() is a fraction here: 0.034 prints as 3%.
    return QStringLiteral("%1 (IQR %2%)").arg(formatDuration(figure.median)).arg(qRound(figure.spread() * 100));
}

QString ratioText(double ratio)
{
    // A ratio of 1.504 prints as 1.50, so a row can show 1.50 and still miss a limit of 1.5
    // checked on the unrounded value.
    return QStringLiteral("%1").arg(ratio, 0, 'f', 2);
}
