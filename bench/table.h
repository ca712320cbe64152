#pragma once

#include "harness.h"

#include <QString>

#include <optional>
#include <vector>

// One line of the printed table: what was measured, its figure, its baseline and the target.
struct Row {
    QString figure;
    QString subject;
    QString measured;
    QString baseline;
    QString ratio;
    QString target;
    std::optional<bool> met; // none where the figure has no target of its own
};

class Table {
public:
    void add(Row row) { m_rows.push_back(std::move(row)); }
    void print() const;
    int missed() const;

private:
    std::vector<Row> m_rows;
};

// A figure as the table shows it: the median and its interquartile spread.
QString describe(const Figure &figure);
QString ratioText(double ratio);
