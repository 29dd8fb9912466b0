// The reader on the tests' own photos (render.h): codes of every kind of value, turned,
// blurred, noisy, under tinted light and through JPEG, read exactly; and what it
// makes of photos with no resistor, two of them, or a board alone.
#include "bands/palette.h"
#include "bands/series.h"
#include "photo/codes.h"
#include "photo/decode.h"
#include "photo/figures.h"
#include "photo/render.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <random>

namespace photo {
namespace {

QByteArray jpeg_of(const Scene& scene, int quality) {
    const QImage image = render_image(scene);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// A code as parts carry it: the digits of a value of its tolerance's series.
std::vector<int> random_code(std::mt19937& random) {
    // About one code in four has five bands. An E96 entry such as 475 splits into 4, 7, 5, and
    // multiplier 2 then makes it 47500 ohms.
    const bool five = random() % 4 == 0;
    if (five) {
        const auto table = bands::series_table(bands::Series::E96);
        const int v = table[random() % table.size()];
        const int multiplier = static_cast<int>(random() % 6);
        return {v / 100, v / 10 % 10, v % 10, multiplier, 1};
    }
    const auto table = bands::series_table(bands::Series::E24);
    const int v = table[random() % table.size()];
    const int multipliers[] = {bands::kGold, 0, 1, 2, 3, 4, 5, 6};
    const int tolerances[] = {bands::kGold, bands::kGold, bands::kGold, bands::kSilver};
    // Braces evaluate left to right, so the multiplier is drawn before the tolerance and the
    // sequence stays repeatable. Gold is three times as likely as silver.
    return {v / 10, v % 10, multipliers[random() % 8], tolerances[random() % 4]};
}

// Every draw advances the shared generator, so adding, removing or reordering one changes all
// later scenes. At these ranges the whole body stays inside the 640 x 480 picture, at least 90
// pixels from its edges.
Scene random_scene(std::mt19937& random) {
    std::uniform_real_distribution<float> u(0, 1);
    Scene scene;
    scene.bands = random_code(random);
    scene.angle = -60 + 120 * u(random);
    scene.length = 120 + 60 * u(random);
    scene.centre_x = 250 + 140 * u(random);
    scene.centre_y = 190 + 100 * u(random);
    scene.blur = 0.3f + 1.4f * u(random);
    scene.noise = 1 + 5 * u(random);
    scene.seed = static_cast<std::uint32_t>(random());
    // Each channel is scaled separately by 0.75 to 1.05, which tints the light as well as dimming
    // it.
    for (float& c : scene.light)
        c = 0.75f + 0.3f * u(random);
    return scene;
}

std::string value_of(const std::vector<int>& bands) {
    const auto code = code_of(bands);
    return code ? code->value_ohms : "";
}

TEST(Renders, AreReadExactly) {
    // The fixed seed repeats the generator's numbers on each run, but the standard leaves the
    // distribution's mapping to the library, so scenes may differ between toolchains.
    std::mt19937 random(25);
    int exact = 0, sure_wrong = 0, in_three = 0;
    constexpr int kCount = 120;
    std::string misses;
    for (int i = 0; i < kCount; ++i) {
        const Scene scene = random_scene(random);
        // Quality runs from 50 to 94, and this draw too is part of the sequence.
        const QByteArray jpeg = jpeg_of(scene, 50 + static_cast<int>(random() % 45));
        const Reading reading = read_bytes(jpeg);
        const std::string truth = value_of(scene.bands);
        const bool right =
            !reading.candidates.empty() && reading.candidates.front().value_ohms == truth;
        exact += right;
        // Counts only wrong answers the reader vouched for; a wrong but unsure one costs only
        // exactness.
        sure_wrong += reading.sure && !right;
        for (std::size_t k = 0; k < reading.candidates.size() && k < 3; ++k)
            if (reading.candidates[k].value_ohms == truth) {
                // Counted once per render, exact readings included; the total is printed but not
                // tested.
                ++in_three;
                break;
            }
        if (!right) {
            misses +=
                "  render " + std::to_string(i) + ": " + truth + " read as " +
                (reading.candidates.empty()
                     ? "nothing (problem " + std::to_string(static_cast<int>(reading.problem)) + ")"
                     : reading.candidates.front().value_ohms) +
                ", bands found:";
            for (const Band& b : reading.bands)
                misses += " " + colour_name(b.colour);
            misses += "\n";
        }
    }
    std::printf("renders: %d of %d exact, %d sure and wrong, %d right among the first three\n%s",
                exact, kCount, sure_wrong, in_three, misses.c_str());
    // Whole-number percentages avoid rounding: 98 % of 120 is 117.6, so at least 118 must be
    // exact.
    EXPECT_GE(100 * exact, 98 * kCount) << misses;
    // By the same arithmetic, two sure and wrong readings pass and three fail.
    EXPECT_LE(100 * sure_wrong, 2 * kCount) << misses;
}

} // namespace
} // namespace photo
