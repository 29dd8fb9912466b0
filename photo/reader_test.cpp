// The reader's answers on what is not a photo of one resistor, its reading along a
// user's line, its cancelling, and the codes it makes of found bands.
#include "bands/palette.h"
#include "photo/codes.h"
#include "photo/decode.h"
#include "photo/render.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace photo {
namespace {

using bands::kGold;
using bands::kSilver;

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

Scene part(std::vector<int> bands, float angle = 20) {
    Scene scene;
    scene.bands = std::move(bands);
    scene.angle = angle;
    return scene;
}

quint32 crc32(const char* data, int size) {
    quint32 crc = 0xFFFFFFFF;
    for (int i = 0; i < size; ++i) {
        crc ^= static_cast<quint8>(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A PNG that says it is width x height pixels, with a few bytes of pixel data.
QByteArray png_header(quint32 width, quint32 height) {
    QByteArray png = encoded(QImage(8, 8, QImage::Format_RGB888), "PNG");
    // The IHDR chunk's width and height follow the signature (8), length and type (8);
    // its checksum covers its type and its 13 bytes of data.
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    qToBigEndian(crc32(png.data() + 12, 17), png.data() + 29);
    return png;
}

// A JPEG whose frame header says it is width x height pixels.
QByteArray jpeg_header(quint16 width, quint16 height) {
    QByteArray jpeg = encoded(render_image(part({1, 0, 2, kGold})), "JPEG");
    for (int i = 0; i + 8 < jpeg.size(); ++i)
        if (static_cast<quint8>(jpeg[i]) == 0xFF && static_cast<quint8>(jpeg[i + 1]) == 0xC0) {
            qToBigEndian(height, jpeg.data() + i + 5);
            qToBigEndian(width, jpeg.data() + i + 7);
            break;
        }
    return jpeg;
}

QImage blank_wall() {
    QImage wall(640, 480, QImage::Format_RGB888);
    wall.fill(QColor(182, 176, 160));
    return wall;
}

struct BadInput {
    const char* name;
    QByteArray bytes;
    std::vector<Problem> problems; // any of these
};

TEST(ReaderBadInput, GivesAProblemAndNothingSure) {
    const QByteArray jpeg = encoded(render_image(part({4, 7, 2, kGold})), "JPEG");
    Scene two = part({4, 7, 2, kGold}, 0);
    two.centre_y = 170;
    two.second_resistor = true;
    Scene board;
    board.resistor = false;
    const BadInput cases[] = {
        {"empty", QByteArray(), {Problem::Empty}},
        {"text", QByteArray("resistor: 4k7\n"), {Problem::NotAnImage}},
        {"JPEG cut short", jpeg.left(200), {Problem::Damaged, Problem::NoResistor}},
        {"JPEG with its second half missing",
         jpeg.left(jpeg.size() / 2),
         {Problem::Damaged, Problem::NoResistor, Problem::NoBands}},
        {"PNG of 30000 x 30000", png_header(30000, 30000), {Problem::TooLarge}},
        {"PNG of 7000 x 7000", png_header(7000, 7000), {Problem::TooLarge}},
        {"JPEG of 30000 x 30000", jpeg_header(30000, 30000), {Problem::TooLarge}},
        {"PNG of 0 x 0", png_header(0, 0), {Problem::Damaged, Problem::Empty, Problem::NotAnImage}},
        {"a blank wall", encoded(blank_wall(), "PNG"), {Problem::NoResistor}},
        {"the board alone", encoded(render_image(board), "JPEG"), {Problem::NoResistor}},
        {"two resistors", encoded(render_image(two), "JPEG"), {Problem::SeveralResistors}},
    };
    for (const BadInput& c : cases) {
        const Reading reading = read_bytes(c.bytes);
        EXPECT_NE(std::find(c.problems.begin(), c.problems.end(), reading.problem),
                  c.problems.end())
            << c.name << ": problem " << static_cast<int>(reading.problem);
        EXPECT_FALSE(reading.sure) << c.name;
        EXPECT_TRUE(reading.candidates.empty()) << c.name;
    }
}

TEST(ReaderBadInput, PixelsItCannotTake) {
    const std::uint8_t pixel[3] = {1, 2, 3};
    EXPECT_EQ(read(Pixels{nullptr, 10, 10, 30}).problem, Problem::Empty);
    EXPECT_EQ(read(Pixels{pixel, 0, 1, 3}).problem, Problem::Empty);
    EXPECT_EQ(read(Pixels{pixel, 1, 1, 3}).problem, Problem::NoResistor);
    EXPECT_EQ(read(Pixels{pixel, 100000, 100000, 300000}).problem, Problem::TooLarge);
    EXPECT_EQ(read(Pixels{pixel, 10, 1, 3}).problem,
              Problem::TooLarge); // rows shorter than the width
}

TEST(Reader, ReadsAPartAndSaysWhereItLies) {
    const QImage image = render_image(part({4, 7, 2, kGold}, 30));
    const Reading reading = read_image(image);
    ASSERT_EQ(reading.problem, Problem::None);
    ASSERT_FALSE(reading.candidates.empty());
    EXPECT_EQ(reading.candidates.front().value_ohms, "4700");
    EXPECT_EQ(reading.candidates.front().bands, (std::vector<int>{4, 7, 2, kGold}));
    EXPECT_TRUE(reading.sure);
    ASSERT_EQ(reading.bands.size(), 4u);
    // The axis runs through the body's centre at its angle, about its length.
    const Point mid{(reading.first_end.x + reading.second_end.x) / 2,
                    (reading.first_end.y + reading.second_end.y) / 2};
    EXPECT_NEAR(mid.x, 320, 6);
    EXPECT_NEAR(mid.y, 240, 6);
    const float angle = std::atan2(reading.second_end.y - reading.first_end.y,
                                   reading.second_end.x - reading.first_end.x) *
                        180 / 3.14159265f;
    EXPECT_NEAR(angle, 30, 3);
    EXPECT_GE(reading.outline.size(), 4u);
    // Bands in order along the axis, each marked across the body.
    for (std::size_t i = 1; i < reading.bands.size(); ++i)
        EXPECT_GT(reading.bands[i].along, reading.bands[i - 1].along);
    for (const Band& band : reading.bands) {
        EXPECT_GT(std::hypot(band.to.x - band.from.x, band.to.y - band.from.y), 20);
        EXPECT_EQ(band.alternatives.front().colour, band.colour);
    }
}

TEST(Reader, ReadsAlongTheUsersLine) {
    Scene scene = part({2, 2, 3, kGold}, -15);
    const QImage image = render_image(scene);
    const float a = -15 * 3.14159265f / 180, half = scene.length / 2;
    const Line line{{320 - std::cos(a) * half, 240 - std::sin(a) * half},
                    {320 + std::cos(a) * half, 240 + std::sin(a) * half}};
    const Reading reading = read_image(image, {line, nullptr});
    ASSERT_FALSE(reading.candidates.empty());
    EXPECT_EQ(reading.candidates.front().value_ohms, "22000");
    // A line over the bare board reads nothing sure.
    const Reading nothing = read_image(image, {Line{{40, 420}, {200, 420}}, nullptr});
    EXPECT_FALSE(nothing.sure);
}

TEST(Reader, StopsWhenCancelled) {
    std::atomic<bool> cancel{true};
    const Reading reading =
        read_image(render_image(part({1, 0, 2, kGold})), {std::nullopt, &cancel});
    EXPECT_EQ(reading.problem, Problem::Cancelled);
    EXPECT_TRUE(reading.candidates.empty());
}

TEST(Codes, OfBandsInReadingOrder) {
    struct Case {
        std::vector<int> bands;
        const char* value; // nullptr: no code
        int digits;
    };
    const Case cases[] = {
        {{4, 7, 2, kGold}, "4700", 2},
        {{5, 1, kGold, kGold}, "5.1", 2},
        {{4, 7, kSilver, kGold}, "0.47", 2},
        {{1, 0, 9, kSilver}, "10000000000", 2},
        {{4, 7, 2}, "4700", 2},           // 3 bands: no tolerance band
        {{1, 0, 0, 1, 1}, "1000", 3},     // 5 bands
        {{1, 0, 0, 1, 1, 1}, "1000", 3},  // 6 bands
        {{kGold, 7, 2, 4}, nullptr, 0},   // gold as a digit
        {{4, 7, 2, 0}, nullptr, 0},       // black as a tolerance
        {{1, 0, 0, 1, 1, 9}, nullptr, 0}, // white as a temperature coefficient
        {{1, 0}, nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto code = code_of(c.bands);
        if (c.value == nullptr) {
            EXPECT_FALSE(code) << c.bands.size();
            continue;
        }
        ASSERT_TRUE(code) << c.value;
        EXPECT_EQ(code->value_ohms, c.value);
        EXPECT_EQ(code->digits, c.digits);
    }
}

Band band(float along, std::vector<ColourChance> chances) {
    Band b;
    b.along = along;
    b.alternatives = std::move(chances);
    b.colour = b.alternatives.front().colour;
    b.confidence = b.alternatives.front().chance;
    return b;
}

TEST(Codes, RankingPrefersTheCodesPartsCarry) {
    // Gold at the second end: read from the first, sure.
    {
        const Ranked r = rank_codes({band(0.2f, {{4, 1}}), band(0.35f, {{7, 1}}),
                                     band(0.5f, {{2, 1}}), band(0.8f, {{kGold, 1}})});
        ASSERT_FALSE(r.candidates.empty());
        EXPECT_EQ(r.candidates.front().value_ohms, "4700");
        EXPECT_FALSE(r.candidates.front().from_second_end);
        EXPECT_TRUE(r.sure);
        ASSERT_TRUE(r.ends);
        EXPECT_FALSE(r.ends->both.reversed.code); // gold as a first digit is no code
        EXPECT_EQ(r.ends->both.ranking, bands::Ranking::EndBand);
        EXPECT_FALSE(r.ends->second_end_first);
    }
    // Brown or red for the first band, even odds: brown gives 1.5 kΩ (E24), red 2.5 kΩ
    // (not E24); both are offered, 1.5 kΩ first, and neither is sure.
    {
        const Ranked r = rank_codes({band(0.2f, {{1, 0.5f}, {2, 0.5f}}), band(0.35f, {{5, 1}}),
                                     band(0.5f, {{2, 1}}), band(0.8f, {{kGold, 1}})});
        ASSERT_GE(r.candidates.size(), 2u);
        EXPECT_EQ(r.candidates[0].value_ohms, "1500");
        EXPECT_EQ(r.candidates[1].value_ohms, "2500");
        EXPECT_FALSE(r.sure);
    }
    // Brown at both ends (a 1 % part): the wider gap before the tolerance band decides.
    // Bands: brown, black, red, brown; the gap after the first is the wide one.
    {
        const Ranked r = rank_codes({band(0.15f, {{1, 1}}), band(0.45f, {{0, 1}}),
                                     band(0.6f, {{2, 1}}), band(0.75f, {{1, 1}})});
        ASSERT_FALSE(r.candidates.empty());
        EXPECT_TRUE(r.candidates.front().from_second_end);
        EXPECT_EQ(r.candidates.front().value_ohms, "12"); // brown, red, black, brown
        ASSERT_TRUE(r.ends);
        // On colours alone 1 kΩ (E96) ranks above 12 Ω; the gap says otherwise.
        EXPECT_EQ(r.ends->both.ranking, bands::Ranking::InSeries);
        EXPECT_EQ(r.ends->both.likelier, bands::Direction::AsGiven);
        EXPECT_TRUE(r.ends->second_end_first);
    }
}

} // namespace
} // namespace photo
