#include "generators.h"

void writePhotos(const QDir &) {}

void writeIcon(const QDir &) {}
