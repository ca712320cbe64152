#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The date and time as the menu's clock line shows them: the locale's short date, one blank,
// then its short time with seconds added, in that locale's own form and without a time zone.
QString clockDateTime(const QDateTime &when, const QLocale &locale);
