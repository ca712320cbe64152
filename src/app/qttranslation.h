#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// Installs Qt's own texts (the message boxes' standard buttons) for locale; they stay installed
// while the returned translator lives. A Traditional Chinese locale that Qt has no file for
// (zh_HK, zh_MO) takes zh_TW's. Where Qt has no translation, it returns none and Qt's texts
// stay English.
std::unique_ptr<QTranslator> installQtTranslation(const QLocale &locale);
