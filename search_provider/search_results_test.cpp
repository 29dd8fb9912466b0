// The results of the desktop's search, read from queries as people type them.
#include "search_results.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <optional>

namespace chromohm {
namespace {

// The cases fill this by position, so the order of the fields is part of every case below.
struct Expected {
    QString id;
    QString name;
    QString description;
    QStringList open_arguments;
    // Last and defaulted, so that value and colour cases can leave it out. The test still compares
    // it, and so checks that their results carry no options.
    QStringList open_options = {};
};

// A query in UTF-8 and its results in the order search() must list them. An empty list means that
// the query must give nothing.
struct QueryCase {
    const char* query;
    std::vector<Expected> results;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QueryCase. Without it, a failing case would be shown as the bytes of the struct instead of its
// query.
void PrintTo(const QueryCase& c, std::ostream* out) {
    *out << c.query;
}

// Only binds the parameter type. Its cases run under the names of their instantiations, such as
// Values/Query, and so stay apart from the plain TEST(Query, ...) tests further down.
class Query : public ::testing::TestWithParam<QueryCase> {};

// Searches for parts given all the time they need: what they find is the machine's
// speed's business otherwise (the sanitizers' build runs many times slower).
constexpr std::chrono::milliseconds kAllTheTime = std::chrono::minutes(10);

// Takes each case both ways: from the query to its results, then from each result's id back to
// that result.
TEST_P(Query, GivesItsResultsAndFindsEachAgainByItsId) {
    const QueryCase& c = GetParam();
    const QList<SearchResult> results = search(QString::fromUtf8(c.query), kAllTheTime);
    // Ends the test on a mismatch, because the loop indexes results by the expected count and
    // would run past the end of a shorter list.
    ASSERT_EQ(results.size(), qsizetype(c.results.size()));
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        const SearchResult& result = results[qsizetype(i)];
        const Expected& expected = c.results[i];
        // Compared field by field, so that a failure says which one differs.
        EXPECT_EQ(result.id, expected.id);
        EXPECT_EQ(result.name, expected.name);
        EXPECT_EQ(result.description, expected.description);
        EXPECT_EQ(result.open_arguments, expected.open_arguments);
        EXPECT_EQ(result.open_options, expected.open_options);
        // Compares whole results, including the fields that Expected has no place for. The lookup
        // searches again, so it needs the same generous budget as the first search to find the
        // same parts.
        EXPECT_EQ(result_for_id(result.id, kAllTheTime), std::optional(result));
    }
}

// The typed text, expected unchanged as the argument of both "4k7" results.
const QStringList k4k7{QStringLiteral("4k7")};

// How the bands add up: 4k7 is 47 × 100 in four bands (yellow, violet, red) and 470 × 10 in five
// (yellow, violet, black, brown). 4k75 needs three digits, 475 × 10, so it has a 5-band code
// alone. R47 is 47 × 0.01 with a silver multiplier, and its 5-band code starts with a black zero:
// 047 × 0.01. 2.2meg is 22 × 100 k or 220 × 10 k. Gold at the end is the ±5 % tolerance that
// value_results() asks for.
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

// Two readings come from two different sums: brown, black, black, red is 100 × 100 = 10 kΩ, and
// from the other end brown, red, black, black is 120 × 1 = 120 Ω. "yellow violet red gold" gives
// one result, since gold is no digit and cannot come first. The 6-band code also reads one way
// only: from the other end its tolerance band would be black, which stands for no tolerance. The
// ids show the names as the program writes them, so "gray" comes back as "grey" and capitals and
// commas are gone.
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

// The options expected of a result for parts. Lists are compared in order, so these must stand as
// the program writes them. The range is the same for every series, and the divider cases append
// their two voltages after it.
QStringList combinations_in(const char* series) {
    return {"--combinations", "--series", series, "--range", "1-10M"};
}

// Parts that make a resistance: the best network of each count of parts that comes
// nearer than fewer parts, over the series' parts from 1 Ω to 10 MΩ (E24 unless
// named; E48 and beyond up to two parts). Opened on the typed target.
INSTANTIATE_TEST_SUITE_P(Combinations, Query,
                         ::testing::Values(QueryCase{"1k234 from E24",
                                                     {{"combine:1:1k234 from E24",
                                                       "1.2 kΩ (−2.755 %)",
                                                       "1 part from E24 for 1.234 kΩ: 1.2 kΩ",
                                                       {"1k234"},
                                                       combinations_in("E24")},
                                                      {"combine:2:1k234 from E24",
                                                       "1.3 kΩ ∥ 24 kΩ (−0.0647 %)",
                                                       "2 parts from E24 for 1.234 kΩ: 1.2332 kΩ",
                                                       {"1k234"},
                                                       combinations_in("E24")},
                                                      {"combine:3:1k234 from E24",
                                                       "1.2 kΩ + (68 Ω ∥ 68 Ω) (0 %)",
                                                       "3 parts from E24 for 1.234 kΩ: 1.234 kΩ",
                                                       {"1k234"},
                                                       combinations_in("E24")}}},
                                           QueryCase{"Make 1.234 kΩ e96",
                                                     {{"combine:1:Make 1.234 kΩ e96",
                                                       "1.24 kΩ (+0.4862 %)",
                                                       "1 part from E96 for 1.234 kΩ: 1.24 kΩ",
                                                       {"1.234 kΩ"},
                                                       combinations_in("E96")},
                                                      {"combine:2:Make 1.234 kΩ e96",
                                                       "536 Ω + 698 Ω (0 %)",
                                                       "2 parts from E96 for 1.234 kΩ: 1.234 kΩ",
                                                       {"1.234 kΩ"},
                                                       combinations_in("E96")}}},
                                           // A member of the series is its own answer.
                                           QueryCase{"combine 4k7",
                                                     {{"combine:1:combine 4k7",
                                                       "4.7 kΩ (0 %)",
                                                       "1 part from E24 for 4.7 kΩ: 4.7 kΩ",
                                                       {"4k7"},
                                                       combinations_in("E24")}}}));

// Voltage dividers: the best of two parts and, where nearer, of three or four, with
// R1 + R2 from 1 kΩ to 1 MΩ. Opened on the voltages, in the options' own arguments.
INSTANTIATE_TEST_SUITE_P(
    Dividers, Query,
    ::testing::Values(QueryCase{"divider 12 3.3",
                                {{"divider:2:divider 12 3.3",
                                  "R1 2.4 kΩ, R2 910 Ω (−0.02746 %)",
                                  "Divider of 2 E24 parts, 12 V to 3.3 V: 3.29909 V",
                                  {},
                                  combinations_in("E24") + QStringList{"--vin=12", "--vout=3.3"}},
                                 {"divider:3:divider 12 3.3",
                                  "R1 1.8 kΩ, R2 1.1 kΩ ∥ 1.8 kΩ (0 %)",
                                  "Divider of 3 E24 parts, 12 V to 3.3 V: 3.3 V",
                                  {},
                                  combinations_in("E24") + QStringList{"--vin=12", "--vout=3.3"}}}},
                      QueryCase{
                          "12 V to 3.3V from E192",
                          {{"divider:2:12 V to 3.3V from E192",
                            "R1 3.48 kΩ, R2 1.32 kΩ (0 %)",
                            "Divider of 2 E192 parts, 12 V to 3.3 V: 3.3 V",
                            {},
                            combinations_in("E192") + QStringList{"--vin=12", "--vout=3.3"}}}}));

// Queries that are not meant for Chromohm, or cannot be answered: no results.
INSTANTIATE_TEST_SUITE_P(
    NoResults, Query,
    ::testing::Values(
        QueryCase{"", {}}, QueryCase{"   ", {}}, QueryCase{"abc", {}},
        QueryCase{"2023 tax return", {}}, QueryCase{"4k7 foo", {}}, QueryCase{"-4k7", {}},
        QueryCase{"0", {}}, QueryCase{"4k751", {}}, QueryCase{"1000G", {}}, QueryCase{"4e", {}},
        QueryCase{"k", {}}, QueryCase{"yellow submarine", {}}, QueryCase{"yellow violet", {}},
        QueryCase{"gold gold gold gold", {}}, QueryCase{"red red red red red red red", {}},
        QueryCase{"white white white white white white", {}},
        // Asking for parts, but not whole.
        QueryCase{"combine", {}}, QueryCase{"E24", {}}, QueryCase{"combine 0", {}},
        QueryCase{"combine 1e20", {}}, QueryCase{"1k234 from E5", {}}, QueryCase{"1k234 from", {}},
        QueryCase{"divider 12", {}}, QueryCase{"divider 3.3 12", {}}, QueryCase{"12 to 3.3", {}},
        QueryCase{"12V to abc", {}}));

// Every query here must come back empty without throwing or hanging, under the default budget. The
// long ones differ in shape, so that they reach different readers: one huge number, one huge word,
// and many short words.
TEST(Query, OfAnyLengthOrUnicodeGivesNothingToAnswer) {
    EXPECT_TRUE(search(QString(100'000, u'4')).isEmpty());
    EXPECT_TRUE(search(QString(100'000, u'k')).isEmpty());
    // Made of valid colour names throughout: it is the limit of six words that turns it down,
    // before any name is read.
    EXPECT_TRUE(search(QStringLiteral("yellow ").repeated(50'000)).isEmpty());
    // Starts like a request for parts, but with a number of 100,000 digits as its target.
    EXPECT_TRUE(search(QStringLiteral("combine ") + QString(100'000, u'4')).isEmpty());
    EXPECT_TRUE(search(QStringLiteral("divider ").repeated(50'000)).isEmpty());
    // Repeats the wording of a divider and ends in the name of a series, so both ends look like a
    // request while the whole is none.
    EXPECT_TRUE(
        search(QStringLiteral("1V to ").repeated(50'000) + QStringLiteral("E24")).isEmpty());
    // A lone surrogate, a combining mark, a zero-width space.
    EXPECT_TRUE(search(QString(QChar(0xD800)) + QStringLiteral("4k7")).isEmpty());
    // The mark joins the 7 on screen. It must count as something after the value, not be dropped
    // to leave "4k7".
    EXPECT_TRUE(search(QStringLiteral("4k7\u0301")).isEmpty());
    // Looks just like "4k7" when shown, but the hidden character parts the 4 from the k, and the
    // query must not be read as if it were absent.
    EXPECT_TRUE(search(QStringLiteral("4\u200Bk7")).isEmpty());
}

// Ids that are close to real ones. "value:4:4k75" names a code that the value does not have, since
// only its 5-band code exists, and "value:6:4k7" a band count that is never made. "reversed:red
// red red red" is the same from both ends and so is listed under "bands" alone, while
// "reversed:yellow violet red gold" would begin with gold. "value" lacks its colon, "value:4:" its
// query, and "open:4k7" and "4k7" have no known kind.
TEST(ResultId, NamesNoResultSearchNeverGives) {
    for (const char* id :
         {"", "value:4:4k75", "value:6:4k7", "value:4:", "value", "bands:", "bands:gold gold gold",
          "reversed:red red red red", "reversed:yellow violet red gold", "open:4k7", "4k7"})
        EXPECT_EQ(result_for_id(QString::fromUtf8(id)), std::nullopt) << id;
}

// The flag follows the typed text, not the value: "4700" and "4700 Ω" mean the same resistance,
// but only the first is digits alone.
TEST(ResultId, OfABareNumberSaysSo) {
    const QList<SearchResult> bare = search(QStringLiteral("4700"));
    // Both codes are needed before the list is indexed: 47 × 100 in four bands and 470 × 10 in
    // five.
    ASSERT_EQ(bare.size(), 2);
    EXPECT_TRUE(bare[0].bare_number);
    EXPECT_EQ(bare[0].name, u"yellow, violet, red, gold");
    // The space and the unit each keep this from matching the pattern of a bare number; in "4k7"
    // below it is the letter.
    EXPECT_FALSE(search(QStringLiteral("4700 Ω")).first().bare_number);
    EXPECT_FALSE(search(QStringLiteral("4k7")).first().bare_number);
}

// In the user's language: colour names read and written in it, English read too.
TEST(Query, InGerman) {
    // Has to come before the first search and stay in scope to the end, since everything below
    // expects German text.
    const InstalledTranslation german(QStringLiteral("de"));
    // Stops here if German is not in use: the expectations that follow would all fail for that one
    // reason.
    ASSERT_EQ(german.language(), u"de");
    // The same code in German, in mixed case with commas, in English, and with both languages in
    // one query, which works because each word is looked up by itself.
    for (const char* query : {"gelb violett rot gold", "GELB, Violett, rot, GOLD",
                              "yellow violet red gold", "gelb violet red gold"}) {
        // The default budget will do, since no parts are searched for.
        const QList<SearchResult> results = search(QString::fromUtf8(query));
        ASSERT_EQ(results.size(), 1) << query;
        // The id and the arguments stay English while the description is German, so an id does not
        // depend on the language it was made in.
        EXPECT_EQ(results[0].id, u"bands:yellow violet red gold");
        EXPECT_EQ(results[0].description, u"gelb, violett, rot, gold");
        EXPECT_EQ(results[0].open_arguments, QStringList({"yellow", "violet", "red", "gold"}));
    }
    // Accents optional: grün, weiß (ß has no accent to leave off).
    EXPECT_EQ(search(QStringLiteral("grun weiß schwarz")).first().id, u"bands:green white black");
    // A value is typed alike in both languages; only the wording of its results changes.
    const QList<SearchResult> value = search(QStringLiteral("4k7"));
    ASSERT_EQ(value.size(), 2);
    EXPECT_EQ(value[0].name, u"gelb, violett, rot, gold");
    // The sentence is translated, but the number keeps its decimal point.
    EXPECT_EQ(value[0].description, u"4-Ring-Code von 4.7 kΩ ±5 %");
    // Asking for parts in German words, or in English ones.
    for (const char* query : {"kombiniere 1k234 aus E12", "make 1k234 from e12"}) {
        // Needs the long budget: the count below holds only if the search for three parts gets to
        // its end.
        const QList<SearchResult> parts = search(QString::fromUtf8(query), kAllTheTime);
        // One result each for one, two and three parts, so parts[1] is the pair.
        ASSERT_EQ(parts.size(), 3) << query;
        // 33 + 1200 = 1233 Ω, which is 1 Ω short of 1234 Ω: −1 / 1234 = −0.08104 %. The sign shows
        // that the network lies below the target.
        EXPECT_EQ(parts[1].name, u"33 Ω + 1.2 kΩ (−0.08104 %)");
        EXPECT_EQ(parts[1].description, u"2 Bauteile aus E12 für 1.234 kΩ: 1.233 kΩ");
    }
    // German words around the same voltages as "divider 12 3.3" above, so the same two networks
    // are expected, the first of two parts and the second of three.
    const QList<SearchResult> divider =
        search(QStringLiteral("Teiler 12 V nach 3.3 V"), kAllTheTime);
    ASSERT_EQ(divider.size(), 2);
    // With R1 at 2.4 kΩ and R2 at 910 Ω, the output is 12 × 910 / 3310 = 3.29909 V.
    EXPECT_EQ(divider[0].description, u"Teiler aus 2 E24-Bauteilen, 12 V auf 3.3 V: 3.29909 V");
}

} // namespace
} // namespace chromohm

// GoogleTest goes first and takes its own flags out of argv, so that Qt is given only what is
// left.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Translation lookups go through the application object, so it must exist before the first
    // test. It keeps a reference to argc, which therefore has to outlive it, as a parameter of
    // main() does.
    QCoreApplication app(argc, argv);
    // Runs while app is still alive; its result becomes the exit code, which is non-zero if a test
    // failed.
    return RUN_ALL_TESTS();
}
