// The reader on the labelled photos of carbon-film parts in ../shared/photos (beside
// the source tree, not in it): the figures it is held to. Outside CI the test skips
// where the photos are absent; under CI it fails.
#include "photo/decode.h"
#include "photo/figures.h"
#include "testing/missing_tool.h"

#include <QDir>
#include <gtest/gtest.h>

namespace photo {
namespace {

TEST(Photos, FiguresHold) {
    const QString dir = QDir::cleanPath(QStringLiteral(CHROMOHM_SOURCE_DIR "/../shared/photos"));
    const auto photos = labelled_photos(dir);
    if (photos.empty())
        CHROMOHM_SKIP_FOR_MISSING(("no labelled photos in " + dir + " (values.csv)").toStdString());
    Figures all, halves[2];
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const Reading reading = read_file(photos[i].path);
        measure(photos[i], reading, all);
        measure(photos[i], reading, halves[i % 2]);
    }
    std::printf("all: %s\nfirst half: %s\nsecond half: %s", describe(all).c_str(),
                describe(halves[0]).c_str(), describe(halves[1]).c_str());
    EXPECT_GE(all.exact_share(), 0.90) << describe(all);
    EXPECT_LE(all.sure_wrong_share(), 0.02) << describe(all);
    EXPECT_GE(all.in_three_share(), 0.97) << describe(all);
}

} // namespace
} // namespace photo
