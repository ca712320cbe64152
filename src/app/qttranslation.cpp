/*
 * Loads Qt's own translation for a locale from Qt's translations folder, installs it in the
 * application and hands the translator to the caller, who owns it.
 */
#include "qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

std::unique_ptr<QTranslator> installQtTranslation(const QLocale &locale)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString name = QStringLiteral("qtbase");
    const QString separator = QStringLiteral("_");
    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    const bool traditionalChinese =
        locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalHanScript;

    auto translator = std::make_unique<QTranslator>();
    // The locale's own file wins; the Taiwan file is tried only after that fails, and never for
    // Simplified Chinese.
    const bool loaded = translator->load(locale, name, separator, folder) ||
                        (traditionalChinese && translator->load(taiwan, name, separator, folder));
    if (!loaded || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}
