// The photo reader's speed: a 640 x 480 photo read from pixels already decoded (the
// reader's own work) and from its JPEG bytes (decoding included), on the labelled
// photos in ../shared/photos where they are, else on a photo the tests' renderer
// draws. scripts/bench runs it on one core.
#include "bands/palette.h"
#include "photo/decode.h"
#include "photo/figures.h"
#include "photo/render.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

struct Photo {
    QByteArray jpeg;
    QImage rgb;
};

std::vector<Photo>& photos() {
    static std::vector<Photo> all = [] {
        std::vector<Photo> list;
        const QString dir =
            QDir::cleanPath(QStringLiteral(CHROMOHM_SOURCE_DIR "/../shared/photos"));
        for (const photo::Labelled& l : photo::labelled_photos(dir)) {
            QFile file(l.path);
            if (file.open(QIODevice::ReadOnly)) {
                Photo p{file.readAll(), {}};
                p.rgb = QImage::fromData(p.jpeg).convertToFormat(QImage::Format_RGB888);
                list.push_back(std::move(p));
            }
        }
        if (list.empty()) {
            photo::Scene scene;
            scene.bands = {4, 7, 2, bands::kGold};
            scene.angle = 20;
            Photo p;
            p.rgb = photo::render_image(scene);
            QBuffer buffer(&p.jpeg);
            buffer.open(QIODevice::WriteOnly);
            p.rgb.save(&buffer, "JPEG", 85);
            list.push_back(std::move(p));
        }
        return list;
    }();
    return all;
}

void ReadPixels(benchmark::State& state) {
    auto& all = photos();
    std::size_t i = 0;
    for (auto _ : state) {
        const QImage& image = all[i++ % all.size()].rgb;
        const photo::Pixels pixels{image.constBits(), image.width(), image.height(),
                                   static_cast<std::size_t>(image.bytesPerLine())};
        benchmark::DoNotOptimize(photo::read(pixels));
    }
    state.SetLabel(std::to_string(all.size()) + " photos of 640 x 480");
}
BENCHMARK(ReadPixels)->Unit(benchmark::kMillisecond);

void DecodeAndRead(benchmark::State& state) {
    auto& all = photos();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(photo::read_bytes(all[i++ % all.size()].jpeg));
}
BENCHMARK(DecodeAndRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the JPEG plugin is found through it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
