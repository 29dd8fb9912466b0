// The results of the desktop's search, read from queries as people type them.
#include "search_results.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <optional>

namespace chromohm {
namespace {

struct Expected {
    QString id;
    QString name;
    QString description;
    QStringList open_arguments;
};

struct QueryCase {
    const char* query;
    std::vector<Expected> results;
};

void PrintTo(const QueryCase& c, std::ostream* out) {
    *out << c.query;
}

class Query : public ::testing::TestWithParam<QueryCase> {};

TEST_P(Query, GivesItsResultsAndFindsEachAgainByItsId) {
    const QueryCase& c = GetParam();
    const QList<SearchResult> results = search(QString::fromUtf8(c.query));
    ASSERT_EQ(results.size(), qsizetype(c.results.size()));
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        const SearchResult& result = results[qsizetype(i)];
        const Expected& expected = c.results[i];
        EXPECT_EQ(result.id, expected.id);
        EXPECT_EQ(result.name, expected.name);
        EXPECT_EQ(result.description, expected.description);
        EXPECT_EQ(result.open_arguments, expected.open_arguments);
        EXPECT_EQ(result_for_id(result.id), std::optional(result));
    }
}

const QStringList k4k7{QStringLiteral("4k7")};

INSTANTIATE_TEST_SUITE_P(
    Values, Query,
    ::testing::Values(
        QueryCase{"4k7",
                  {{"value:4:4k7", "yellow, violet, red, gold", "4-band code of 4.7 kΩ ±5 %", k4k7},
                   {"value:5:4k7", "yellow, violet, black, brown, gold",
                    "5-band code of 4.7 kΩ ±5 %", k4k7}}},
        // As the shell passes it, in terms; blanks around and between them.
        QueryCase{"  4.7   kΩ ",
                  {{"value:4:4.7 kΩ",
                    "yellow, violet, red, gold",
                    "4-band code of 4.7 kΩ ±5 %",
                    {"4.7 kΩ"}},
                   {"value:5:4.7 kΩ",
                    "yellow, violet, black, brown, gold",
                    "5-band code of 4.7 kΩ ±5 %",
                    {"4.7 kΩ"}}}},
        // Only the codes that carry the value itself.
        QueryCase{"4k75",
                  {{"value:5:4k75",
                    "yellow, violet, green, brown, gold",
                    "5-band code of 4.75 kΩ ±5 %",
                    {"4k75"}}}},
        QueryCase{
            "R47",
            {{"value:4:R47", "yellow, violet, silver, gold", "4-band code of 0.47 Ω ±5 %", {"R47"}},
             {"value:5:R47",
              "black, yellow, violet, silver, gold",
              "5-band code of 0.47 Ω ±5 %",
              {"R47"}}}},
        QueryCase{
            "2.2meg",
            {{"value:4:2.2meg", "red, red, green, gold", "4-band code of 2.2 MΩ ±5 %", {"2.2meg"}},
             {"value:5:2.2meg",
              "red, red, black, yellow, gold",
              "5-band code of 2.2 MΩ ±5 %",
              {"2.2meg"}}}},
        QueryCase{"100 ohms",
                  {{"value:4:100 ohms",
                    "brown, black, brown, gold",
                    "4-band code of 100 Ω ±5 %",
                    {"100 ohms"}},
                   {"value:5:100 ohms",
                    "brown, black, black, black, gold",
                    "5-band code of 100 Ω ±5 %",
                    {"100 ohms"}}}}));

INSTANTIATE_TEST_SUITE_P(
    Colours, Query,
    ::testing::Values(QueryCase{"yellow violet red gold",
                                {{"bands:yellow violet red gold",
                                  "4.7 kΩ ±5 %",
                                  "yellow, violet, red, gold",
                                  {"yellow", "violet", "red", "gold"}}}},
                      // Any case, commas; the code reads from both ends.
                      QueryCase{"Brown, Black, Black, RED, brown",
                                {{"bands:brown black black red brown",
                                  "10 kΩ ±1 %",
                                  "brown, black, black, red, brown",
                                  {"brown", "black", "black", "red", "brown"}},
                                 {"reversed:brown black black red brown",
                                  "120 Ω ±1 %",
                                  "Read from the other end: brown, red, black, black, brown",
                                  {"brown", "red", "black", "black", "brown"}}}},
                      // Typed from the wrong end: only the other end reads.
                      QueryCase{"gold red violet yellow",
                                {{"reversed:gold red violet yellow",
                                  "4.7 kΩ ±5 %",
                                  "Read from the other end: yellow, violet, red, gold",
                                  {"yellow", "violet", "red", "gold"}}}},
                      // Three bands: no tolerance band, 20 %.
                      QueryCase{"yellow-violet-red",
                                {{"bands:yellow violet red",
                                  "4.7 kΩ ±20 %",
                                  "yellow, violet, red",
                                  {"yellow", "violet", "red"}},
                                 {"reversed:yellow violet red",
                                  "270 kΩ ±20 %",
                                  "Read from the other end: red, violet, yellow",
                                  {"red", "violet", "yellow"}}}},
                      QueryCase{"brown black black red brown red",
                                {{"bands:brown black black red brown red",
                                  "10 kΩ ±1 %, 50 ppm/K",
                                  "brown, black, black, red, brown, red",
                                  {"brown", "black", "black", "red", "brown"}}}},
                      // The same from either end: once.
                      QueryCase{"red red red red",
                                {{"bands:red red red red",
                                  "2.2 kΩ ±2 %",
                                  "red, red, red, red",
                                  {"red", "red", "red", "red"}}}},
                      QueryCase{"gray violet red gold",
                                {{"bands:grey violet red gold",
                                  "8.7 kΩ ±5 %",
                                  "grey, violet, red, gold",
                                  {"grey", "violet", "red", "gold"}}}}));

// Queries that are not meant for Chromohm, or cannot be answered: no results.
INSTANTIATE_TEST_SUITE_P(NoResults, Query,
                         ::testing::Values(QueryCase{"", {}}, QueryCase{"   ", {}},
                                           QueryCase{"abc", {}}, QueryCase{"2023 tax return", {}},
                                           QueryCase{"4k7 foo", {}}, QueryCase{"-4k7", {}},
                                           QueryCase{"0", {}}, QueryCase{"4k751", {}},
                                           QueryCase{"1000G", {}}, QueryCase{"4e", {}},
                                           QueryCase{"k", {}}, QueryCase{"yellow submarine", {}},
                                           QueryCase{"yellow violet", {}},
                                           QueryCase{"gold gold gold gold", {}},
                                           QueryCase{"red red red red red red red", {}},
                                           QueryCase{"white white white white white white", {}}));

TEST(Query, OfAnyLengthOrUnicodeGivesNothingToAnswer) {
    EXPECT_TRUE(search(QString(100'000, u'4')).isEmpty());
    EXPECT_TRUE(search(QString(100'000, u'k')).isEmpty());
    EXPECT_TRUE(search(QStringLiteral("yellow ").repeated(50'000)).isEmpty());
    // A lone surrogate, a combining mark, a zero-width space.
    EXPECT_TRUE(search(QString(QChar(0xD800)) + QStringLiteral("4k7")).isEmpty());
    EXPECT_TRUE(search(QStringLiteral("4k7\u0301")).isEmpty());
    EXPECT_TRUE(search(QStringLiteral("4\u200Bk7")).isEmpty());
}

TEST(ResultId, NamesNoResultSearchNeverGives) {
    for (const char* id :
         {"", "value:4:4k75", "value:6:4k7", "value:4:", "value", "bands:", "bands:gold gold gold",
          "reversed:red red red red", "reversed:yellow violet red gold", "open:4k7", "4k7"})
        EXPECT_EQ(result_for_id(QString::fromUtf8(id)), std::nullopt) << id;
}

TEST(ResultId, OfABareNumberSaysSo) {
    const QList<SearchResult> bare = search(QStringLiteral("4700"));
    ASSERT_EQ(bare.size(), 2);
    EXPECT_TRUE(bare[0].bare_number);
    EXPECT_EQ(bare[0].name, u"yellow, violet, red, gold");
    EXPECT_FALSE(search(QStringLiteral("4700 Ω")).first().bare_number);
    EXPECT_FALSE(search(QStringLiteral("4k7")).first().bare_number);
}

// In the user's language: colour names read and written in it, English read too.
TEST(Query, InGerman) {
    const InstalledTranslation german(QStringLiteral("de"));
    ASSERT_EQ(german.language(), u"de");
    for (const char* query : {"gelb violett rot gold", "GELB, Violett, rot, GOLD",
                              "yellow violet red gold", "gelb violet red gold"}) {
        const QList<SearchResult> results = search(QString::fromUtf8(query));
        ASSERT_EQ(results.size(), 1) << query;
        EXPECT_EQ(results[0].id, u"bands:yellow violet red gold");
        EXPECT_EQ(results[0].description, u"gelb, violett, rot, gold");
        EXPECT_EQ(results[0].open_arguments, QStringList({"yellow", "violet", "red", "gold"}));
    }
    // Accents optional: grün, weiß (ß has no accent to leave off).
    EXPECT_EQ(search(QStringLiteral("grun weiß schwarz")).first().id, u"bands:green white black");
    const QList<SearchResult> value = search(QStringLiteral("4k7"));
    ASSERT_EQ(value.size(), 2);
    EXPECT_EQ(value[0].name, u"gelb, violett, rot, gold");
    EXPECT_EQ(value[0].description, u"4-Ring-Code von 4.7 kΩ ±5 %");
}

} // namespace
} // namespace chromohm

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
