/*
 * Renders the pictures one after another and stores each under its fixed name, as JPEG through
 * Qt's image writer or as a bitmap encoded in memory first. A failed write ends the program at
 * once, so files written earlier remain and later ones are not attempted.
 */
#include "bitmapfile.h"
#include "generators.h"
#include "pictures.h"

#include <QFile>
#include <QImageWriter>

namespace {
void writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    // Comparing the count with the array's size also catches a partial write, not just an outright
    // error.
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("assetgen: cannot write %s", qPrintable(file.fileName()));
}

void writeJpeg(const QDir &dir, const QString &name, const QImage &image, bool progressive)
{
    // The format is named explicitly and the quality fixed, so neither depends on the file name or
    // on the writer's defaults.
    QImageWriter writer(dir.filePath(name), "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("assetgen: cannot write %s: %s", qPrintable(name), qPrintable(writer.errorString()));
}
} // namespace

void writePhotos(const QDir &pictures)
{
    writeJpeg(pictures, QStringLiteral("shared-photo.jpg"), sharedPhoto(), true);
    // The second argument is the bit depth: the corner key is stored with 4 bits a pixel, the
    // other bitmaps with 24.
    writeFile(pictures, QStringLiteral("corner-key.bmp"), bmpFile(cornerKey(), 4));
    writeFile(pictures, QStringLiteral("logo-strip.bmp"), bmpFile(logoStrip(), 24));
    writeFile(pictures, QStringLiteral("evo4-picture2.bmp"), bmpFile(evo4Photo(), 24));
    writeFile(pictures, QStringLiteral("evo7-picture2.bmp"), bmpFile(evo7Photo(), 24));
    writeJpeg(pictures, QStringLiteral("evohistory-picture2.jpg"), evoHistoryTitle(), false);
    writeJpeg(pictures, QStringLiteral("f355-picture2.jpg"), f355Photo(), false);
    writeJpeg(pictures, QStringLiteral("form5-picture3.jpg"), form5Photo(), false);
    writeJpeg(pictures, QStringLiteral("form1-picture4.jpg"), form1Photo(), false);
    writeJpeg(pictures, QStringLiteral("form6-picture2.jpg"), form6Photo(), false);
    writeJpeg(pictures, QStringLiteral("motorex-picture2.jpg"), motorexPhoto(), false);
    writeFile(pictures, QStringLiteral("form2-image2.bmp"), bmpFile(form2Photo(), 24));
    writeFile(pictures, QStringLiteral("form3-image2.bmp"), bmpFile(form3Photo(), 24));
}
