/*
 * Runs the asset writers in turn beneath the folder named on the command line, after making the
 * output folders they write into.
 */
#include "generators.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

// Usage: assetgen ASSETS_DIR — writes pictures/ and icon/ below it.
int main(int argc, char *argv[])
{
    // Must precede QApplication, which picks its platform plugin when constructed; offscreen lets
    // painting and fonts work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: assetgen ASSETS_DIR\n";
        return 2;
    }
    QDir assets(QString::fromLocal8Bit(argv[1]));
    if (!assets.mkpath(QStringLiteral("pictures")) || !assets.mkpath(QStringLiteral("icon"))) {
        QTextStream(stderr) << "assetgen: cannot create the output folders\n";
        return 1;
    }
    writePhotos(QDir(assets.filePath(QStringLiteral("pictures"))));
    writeHeadings(QDir(assets.filePath(QStringLiteral("pictures"))));
    writeIcon(QDir(assets.filePath(QStringLiteral("icon"))));
    return 0;
}
