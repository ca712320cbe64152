#include "generators.h"

void writeHeadings(const QDir &) {}
