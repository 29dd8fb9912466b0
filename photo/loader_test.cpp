// The photo module as the program loads it: not until asked for, then found where the
// build (or the installation) put it, and reading as the reader does.
#include "bands/palette.h"
#include "photo/loader.h"
#include "photo/render.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace photo {
namespace {

TEST(PhotoModule, LoadsWhenFirstAskedForAndReads) {
    EXPECT_FALSE(module_loaded());
    QString error;
    const ModuleApi* api = module(&error);
    ASSERT_NE(api, nullptr) << error.toStdString();
    EXPECT_TRUE(module_loaded());
    EXPECT_EQ(module(), api); // loaded once

    Scene scene;
    scene.bands = {2, 7, 3, bands::kGold};
    const Reading reading = api->read_image(render_image(scene), {});
    ASSERT_FALSE(reading.candidates.empty());
    EXPECT_EQ(reading.candidates.front().value_ohms, "27000");
    EXPECT_EQ(api->read_bytes(QByteArray("not a photo"), {}).problem, Problem::NotAnImage);
}

} // namespace
} // namespace photo

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv); // the module is looked for beside the program
    return RUN_ALL_TESTS();
}
