// chromohm photo FILE [--json], on photos the test makes (photo/render.h) and on files
// that are no photo of a resistor.
#include "bands/palette.h"
#include "cli/command_line.h"
#include "photo/render.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace chromohm::cli {
namespace {

// Fails the test on malformed JSON but still returns an object, empty in that case. A fatal ASSERT
// cannot be used in a function that returns a value.
QJsonObject parsed(const QString& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return document.object();
}

// Each test gets its own temporary directory, removed along with the fixture, so files of one test
// are not seen by another.
class PhotoCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void write(const char* name, const QByteArray& bytes) const {
        // The file is closed when f goes out of scope, so the bytes are written before the command
        // opens it.
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(PhotoCommand, ReadsAPhoto) {
    photo::Scene scene;
    // Yellow 4, violet 7 and red 2 give 47 x 10^2 = 4700 ohms; gold is the last band. The non-zero
    // angle and the lossy JPEG keep the picture from being a pixel-exact drawing.
    scene.bands = {4, 7, 2, bands::kGold};
    scene.angle = 25;
    ASSERT_TRUE(photo::render_image(scene).save(file("part.jpg"), "JPEG", 85));

    const Reply json = answer({"photo", file("part.jpg"), "--json"});
    EXPECT_EQ(json.status, kSuccess) << json.err.toStdString();
    const QJsonObject object = parsed(json.out);
    EXPECT_EQ(object["value_ohms"].toString(), "4700");
    EXPECT_EQ(object["bands"].toArray(), (QJsonArray{"yellow", "violet", "red", "gold"}));
    EXPECT_TRUE(object["sure"].toBool());
    const QJsonArray candidates = object["candidates"].toArray();
    // Fatal, because the next lines index the first candidate. It must agree with the top-level
    // answer, which is taken from it.
    ASSERT_FALSE(candidates.isEmpty());
    EXPECT_EQ(candidates[0].toObject()["value_ohms"], object["value_ohms"]);
    EXPECT_EQ(candidates[0].toObject()["bands"], object["bands"]);

    const Reply plain = answer({"photo", file("part.jpg")});
    EXPECT_EQ(plain.status, kSuccess);
    // The newline right after "gold" matters: an unsure reading would have "(not sure)" before it.
    // Only the start is compared, as lines with other candidates may follow.
    EXPECT_TRUE(plain.out.startsWith(QStringLiteral("4.7 kΩ: yellow, violet, red, gold\n")))
        << plain.out.toStdString();
}

TEST_F(PhotoCommand, NoPhotoOfAResistorIsStatusOne) {
    write("empty.jpg", QByteArray());
    write("notes.txt", QByteArray("4k7, 1 %\n"));
    // A picture of one even colour: it decodes properly but has nothing in it to find, unlike the
    // text file.
    QImage wall(320, 240, QImage::Format_RGB888);
    wall.fill(QColor(200, 196, 180));
    ASSERT_TRUE(wall.save(file("wall.png")));
    // missing.jpg is never written, and the expected key for it is the same as for a file that is
    // no image.
    const struct {
        const char* name;
        const char* problem;
    } cases[] = {
        {"empty.jpg", "empty"},
        {"notes.txt", "not_an_image"},
        {"wall.png", "no_resistor"},
        {"missing.jpg", "not_an_image"},
    };
    for (const auto& c : cases) {
        const Reply json = answer({"photo", file(c.name), "--json"});
        EXPECT_EQ(json.status, kUnreadable) << c.name;
        const QJsonObject object = parsed(json.out);
        // An absent key would be undefined rather than null, so this also proves that the field is
        // present.
        EXPECT_TRUE(object["value_ohms"].isNull()) << c.name;
        EXPECT_FALSE(object["sure"].toBool()) << c.name;
        EXPECT_EQ(object["problem"].toString(), c.problem) << c.name;
        EXPECT_FALSE(json.err.isEmpty()) << c.name;

        // Without --json the answer text must stay empty and the error must name the file.
        const Reply plain = answer({"photo", file(c.name)});
        EXPECT_EQ(plain.status, kUnreadable) << c.name;
        EXPECT_TRUE(plain.out.isEmpty()) << c.name;
        EXPECT_TRUE(plain.err.contains(c.name)) << plain.err.toStdString();
    }
}

} // namespace
} // namespace chromohm::cli

// InitGoogleTest() goes first and takes its own flags out of argv, so QCoreApplication gets only
// what is left.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv); // the photo module is looked for beside the program
    return RUN_ALL_TESTS();
}
