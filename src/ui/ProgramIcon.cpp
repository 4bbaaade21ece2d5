#include "ui/ProgramIcon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

// The pixels come rendered from the SVG by scripts/render_icons.sh, as bare
// ARGB rows: drawing the SVG at start-up (its icon engine and renderer)
// costs more memory than the whole icon.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {32, 64, 128}) {
        QFile file(QStringLiteral(":/icons/quorvane-%1.argb").arg(size));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray pixels = file.readAll();
        if (pixels.size() != qsizetype(size) * size * 4) continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
