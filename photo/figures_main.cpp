// photo_figures DIR [--half 0|1] [--dump]: reads the labelled photos of DIR
// (values.csv) and prints the figures and confusions; with --half, only the photos
// of one half (every other photo of the list); with --dump, also each band's colour
// after the correction for the light, for fitting the looks of the band colours.
#include "colours.h"
#include "decode.h"
#include "figures.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: photo_figures DIR [--half 0|1] [--dump]\n");
        return 2;
    }
    int half = -1;
    const int at = static_cast<int>(args.indexOf("--half"));
    if (at > 0 && at + 1 < args.size())
        half = args[at + 1].toInt();
    const bool dump = args.contains("--dump");
    const auto photos = photo::labelled_photos(args[1]);
    photo::Figures figures;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (half >= 0 && static_cast<int>(i % 2) != half)
            continue;
        const photo::Reading reading = photo::read_file(photos[i].path);
        photo::measure(photos[i], reading, figures);
        if (dump)
            std::printf("%s", photo::dump_bands(photos[i], reading).c_str());
    }
    std::printf("%s", photo::describe(figures).c_str());
    return 0;
}
