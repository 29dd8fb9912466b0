// photo_peak FILE: reads the photo in FILE as the program does and prints the
// process's peak resident memory before and after, in MB: what reading a photo (a
// large one, a decompression bomb) costs at most. photo_peak --make DIR writes the
// photos scripts/bench measures so, each then read in a process of its own: a
// 640 x 480 JPEG, a 6000 x 4000 JPEG, a PNG of 7000 x 7000 pixels and one of
// 30000 x 30000 (a few kilobytes each: decompression bombs).
#include "bands/palette.h"
#include "photo/decode.h"
#include "photo/render.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <sys/resource.h>
#include <zlib.h>

namespace {

double peak_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

QByteArray big_endian(quint32 v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// A PNG of width x height grey pixels, all zero: its data compresses to almost nothing.
void write_bomb(const QString& path, quint32 width, quint32 height) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const QByteArray& data) {
        QByteArray body = QByteArray(type, 4) + data;
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(body.constData()), body.size());
        png += big_endian(static_cast<quint32>(data.size())) + body + big_endian(crc);
    };
    QByteArray header;
    for (quint32 v : {width, height})
        header += big_endian(v);
    header += QByteArray("\x08\x00\x00\x00\x00", 5); // 8-bit grey
    chunk("IHDR", header);
    // Rows of a filter byte and zeros, deflated a row at a time.
    z_stream z{};
    deflateInit(&z, 9);
    QByteArray row(static_cast<qsizetype>(width) + 1, 0), out(1 << 20, 0), data;
    for (quint32 y = 0; y < height; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
            data += out.left(out.size() - static_cast<qsizetype>(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", data);
    chunk("IEND", {});
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(png);
}

void make(const QString& dir) {
    QDir().mkpath(dir);
    photo::Scene scene;
    scene.bands = {4, 7, 2, bands::kGold};
    scene.angle = 20;
    const QImage small = photo::render_image(scene);
    small.save(dir + "/photo-640x480.jpg", "JPEG", 85);
    small.scaled(6000, 4000, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(dir + "/photo-6000x4000.jpg", "JPEG", 85);
    write_bomb(dir + "/bomb-7000x7000.png", 7000, 7000);
    write_bomb(dir + "/bomb-30000x30000.png", 30000, 30000);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--make") {
        make(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: photo_peak FILE | --make DIR\n");
        return 2;
    }
    const double before = peak_mb();
    const photo::Reading reading = photo::read_file(QString::fromLocal8Bit(argv[1]));
    std::printf(
        "%s: problem %d, %zu candidates; peak memory %.1f MB before reading, %.1f MB after\n",
        argv[1], static_cast<int>(reading.problem), reading.candidates.size(), before, peak_mb());
    return 0;
}
