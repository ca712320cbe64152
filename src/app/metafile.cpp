#include "metafile.h"

#include "runtimeerror.h"

struct Metafile::Data {
    QSizeF frame;
};

Metafile::Metafile(std::unique_ptr<Data> data) : d(std::move(data)) {}
Metafile::~Metafile() = default;
Metafile::Metafile(Metafile &&) noexcept = default;
Metafile &Metafile::operator=(Metafile &&) noexcept = default;

Metafile Metafile::parse(const QByteArray &)
{
    throw RuntimeError::invalidPicture(QStringLiteral("metafiles are not read yet"));
}

QSizeF Metafile::frameTwips() const { return d->frame; }
void Metafile::draw(QPainter &, const QRectF &) const {}
