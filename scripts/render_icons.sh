#!/usr/bin/env bash
# Renders the program's window icon (src/ui/icons/) from its SVG
# (packaging/org.quorvane.Quorvane.svg) as bare 32-bit ARGB pixels, one file
# a size. The program builds its icon from them without an image reader or
# the SVG icon engine, which cost more memory at every start than the whole
# icon. Run after changing the SVG; needs Debian's libqt6svg6 at the time of
# running only.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat > "$scratch/render.cpp" <<'CPP'
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QIcon icon(QString::fromLocal8Bit(argv[1]));
    for (int size : {32, 64, 128}) {
        const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        QFile file(QStringLiteral("%1/quorvane-%2.argb").arg(QString::fromLocal8Bit(argv[2])).arg(size));
        if (image.size() != QSize(size, size) || !file.open(QIODevice::WriteOnly)) return 1;
        for (int y = 0; y < size; ++y)
            file.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(size) * 4);
    }
}
CPP
# shellcheck disable=SC2046
c++ -std=c++17 -fPIC "$scratch/render.cpp" -o "$scratch/render" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$scratch/render" packaging/org.quorvane.Quorvane.svg src/ui/icons
echo "rendered: $(ls src/ui/icons)"
