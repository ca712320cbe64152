#pragma once

#include <QColor>
#include <QImage>

#include <functional>

class QPainter;

// Each draws one built-in picture at its pixel size.
QImage sharedPhoto();     // gold saloon before a wall of red and white triangles, 320 × 240
QImage evo4Photo();       // silver-grey saloon in a catalogue, 400 × 289
QImage evo7Photo();       // yellow saloon on a race track, a printed spread, 344 × 256
QImage evoHistoryTitle(); // "Lancer Evolution進化史" lettering, 375 × 137
QImage f355Photo();       // yellow open spider in a showroom, 400 × 300
QImage form5Photo();      // yellow spider with its top closed and two people, 400 × 300
QImage form1Photo();      // blue coupe from the side in a car park, 616 × 289
QImage form6Photo();      // blue coupe from the front in a car park, 438 × 376
QImage motorexPhoto();    // dark grey coupe with lit lamps on a road, 640 × 480
QImage form2Photo();      // silver coupe head-on on grey, 300 × 200
QImage form3Photo();      // silver saloon from the side on a road with trees, 300 × 200
QImage cornerKey();       // yellow key on a light-blue disc, 32 × 32, 16 colours
QImage logoStrip();       // 130 × 30

// Draws at `factor` times the size and scales down smoothly, for pictures too small to draw directly.
QImage supersampled(int width, int height, int factor, const QColor &background,
                    const std::function<void(QPainter &)> &draw);
