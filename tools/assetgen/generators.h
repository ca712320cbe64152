#pragma once

#include <QDir>

// Each writes its files into the folder given, byte for byte the same on every run.
void writePhotos(const QDir &pictures);   // page photos, the shared photo, corner key, logo strip
void writeIcon(const QDir &icon);          // the program icon
void writeHeadings(const QDir &pictures);  // the heading metafiles
