/*
 * Calls answer() directly with argument lists and checks the Reply it returns: status, standard
 * output, standard error and the window request. Most tests go through a table or a list of
 * command lines, split by words(); JSON answers pass through json_of() and are compared as parsed
 * objects, so spacing and field order do not matter but every field and string does. Texts are
 * expected in English except in the last test, which installs the German translation for its own
 * duration. One test writes a parts file to the temporary directory and removes it again.
 */
#include "bands/palette.h"
#include "cli/command_line.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to be in the namespace of
// QString; the macros open that namespace when Qt is built with one. Without it a failed
// comparison would not show the text readably.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace chromohm::cli {
namespace {

// The values follow from the order, 0 to 11: Ye is 4, Vi 7 and Au 10. Moving a name changes the
// band code that OpenTellsTheWindowWhatToShow expects.
enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag };

// Splits at spaces only and knows no quoting, so an argument that contains a space, or may contain
// one, has to be passed as a list element of its own. Commas stay attached to their words.
QStringList words(const char* line) {
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

// The JSON a command prints: one object on one line.
QJsonObject json_of(const Reply& reply) {
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void. After a
    // failure the caller still gets an object, empty if the text did not parse.
    EXPECT_EQ(reply.status, kSuccess) << reply.err.toStdString();
    EXPECT_TRUE(reply.out.endsWith(u'\n'));
    // Together with the check above, the only newline is the last character, so the object is on a
    // single line.
    EXPECT_EQ(reply.out.count(u'\n'), 1);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << reply.out.toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// A mistake in the expected JSON is not reported here: it gives an empty object, and the
// comparison with the answer then fails.
QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// Each command's JSON, whole: every field and its exact decimal strings.
TEST(CommandLine, JsonOfEachCommand) {
    // The numbers of “series 4800” follow from the default tolerance of 5 %: 4800 × 0.95 = 4560
    // and 4800 × 1.05 = 5040. The neighbours are -100 / 4800 = -2.1 % and 300 / 4800 = 6.25 %,
    // shown as 6.3. For 4k7 at 0.25 % the margin is 11.75, so the range is 4688.25 to 4711.75. The
    // cases also vary where the options stand and how they are written, such as “--tolerance=20”
    // and “--tolerance 1%”.
    const struct {
        const char* arguments;
        const char* json;
    } cases[] = {
        {"bands 4k7 --json",
         R"({"value_ohms": "4700", "four_band": ["yellow", "violet", "red", "gold"],
             "five_band": ["yellow", "violet", "black", "brown", "gold"]})"},
        // No exact 4-band code: the 4-band code would truncate 4.75 kΩ to 4.7 kΩ.
        {"bands 4.75k --tolerance 1% --json",
         R"({"value_ohms": "4750", "four_band": null,
             "five_band": ["yellow", "violet", "green", "brown", "brown"]})"},
        {"bands --json 0R47 --tolerance=20",
         R"({"value_ohms": "0.47", "four_band": ["yellow", "violet", "silver", "none"],
             "five_band": ["black", "yellow", "violet", "silver", "none"]})"},
        {"bands 1e12 --json", R"({"value_ohms": "1000000000000", "four_band": null,
                                 "five_band": null})"},
        {"value yellow violet red gold --json",
         R"({"value_ohms": "4700", "tolerance_percent": "5", "tempco_ppm": null,
             "reversed": null})"},
        // Copied as the window copies bands; read from the other end it is 120 Ω.
        {"value brown, black, black, red, brown --json",
         R"({"value_ohms": "10000", "tolerance_percent": "1", "tempco_ppm": null,
             "reversed": {"value_ohms": "120", "tolerance_percent": "1", "tempco_ppm": null}})"},
        {"value ORANGE orange Black brown Grey red --json",
         R"({"value_ohms": "3300", "tolerance_percent": "0.01", "tempco_ppm": "50",
             "reversed": null})"},
        {"value brown black silver --json",
         R"({"value_ohms": "0.1", "tolerance_percent": "20", "tempco_ppm": null,
             "reversed": null})"},
        {"series 4800 --json",
         R"({"value_ohms": "4800", "series": "E24", "in_series": false, "also_in": [],
             "below": {"value_ohms": "4700", "percent": "-2.1"},
             "above": {"value_ohms": "5100", "percent": "6.3"},
             "range": {"low_ohms": "4560", "high_ohms": "5040"},
             "smd": {"three_digit": "482", "four_digit": "4801", "eia96": null}})"},
        {"series 4k7 --series e12 --tolerance 0.25% --json",
         R"({"value_ohms": "4700", "series": "E12", "in_series": true,
             "also_in": ["E3", "E6", "E24", "E192"],
             "below": {"value_ohms": "3900", "percent": "-17.0"},
             "above": {"value_ohms": "5600", "percent": "19.1"},
             "range": {"low_ohms": "4688.25", "high_ohms": "4711.75"},
             "smd": {"three_digit": "472", "four_digit": "4701", "eia96": null}})"},
        {"series 0 --json",
         R"({"value_ohms": "0", "series": "E24", "in_series": false, "also_in": [],
             "below": null, "above": null, "range": {"low_ohms": "0", "high_ohms": "0"},
             "smd": {"three_digit": "000", "four_digit": "0000", "eia96": null}})"},
        {"smd 01C --json", R"({"value_ohms": "10000", "code": "eia96"})"},
        {"smd 4r7 --json", R"({"value_ohms": "4.7", "code": "three_digit"})"},
        {"smd R047 --json", R"({"value_ohms": "0.047", "code": "four_digit"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Whole objects are compared, so a field added to an answer fails here until it is added
        // to the expected JSON. A null field has to be present, not left out.
        EXPECT_EQ(json_of(answer(words(c.arguments))), parsed(c.json));
    }
}

// Input that cannot be read is exit status 1, a usage error 2; either says why on
// standard error, naming the argument, and prints nothing on standard output.
TEST(CommandLine, RefusalsSayWhy) {
    // The text in said is a fragment, so the rest of a message may change freely. Similar inputs
    // can differ in status: “bands -4k7” is a usage error because the parser takes it for an
    // option, while “bands -- -4k7” reaches the command and is a value below zero. Likewise
    // --series is known to the parser from other commands and refused for bands by name, while
    // --frobnicate is unknown to the parser itself.
    const struct {
        const char* arguments;
        int status;
        const char* said; // in the message
    } cases[] = {
        {"bands abc", kUnreadable, "“abc” is not a value"},
        {"bands 4k7k", kUnreadable, "“k” cannot be read after “4k7”"},
        {"series 1.000.000", kUnreadable, "“.000” cannot be read after “1.000”"},
        {"bands -- -4k7", kUnreadable, "below zero"},
        {"bands 1e41", kUnreadable, "out of range"},
        {"bands 4k7 --tolerance 3%", kUnreadable, "“3%” is not a tolerance"},
        {"series 4k7 --series E7", kUnreadable, "“E7” is not an E series"},
        {"value yellow purple red", kUnreadable, "“purple” is not a band colour"},
        {"value gold violet red gold", kUnreadable, "band 1 is gold, which cannot be a digit"},
        {"value yellow violet red black", kUnreadable, "band 4 is black, which cannot be a tol"},
        {"value brown black black red brown gold", kUnreadable, "band 6 is gold"},
        {"value yellow violet", kUsage, "3 to 6 bands, not 2"},
        {"smd 97A", kUnreadable, "“97A” is not an SMD marking"},
        {"bands", kUsage, "bands needs VALUE"},
        {"bands 4k7 10k", kUsage, "too many arguments"},
        {"bands 4k7 --series E12", kUsage, "bands takes no option --series"},
        {"bands 4k7 --tolerance 1% --tolerance 2%", kUsage, "more than once"},
        {"bands 4k7 --tolerance", kUsage, "tolerance"},
        {"bands -4k7", kUsage, "4k7"},
        {"frobnicate 4k7", kUsage, "“frobnicate” is not a command"},
        {"--json", kUsage, "a command is missing"},
        {"bands 4k7 --frobnicate", kUsage, "frobnicate"},
        {"open abc", kUnreadable, "“abc” is not a value"},
        {"open yellow 4k7 red", kUnreadable, "“4k7” is not a band colour"},
        {"open yellow violet red gold brown gold", kUsage, "3 to 5 bands, not 6"},
        {"combine abc", kUnreadable, "“abc” is not a value"},
        {"combine 0", kUnreadable, "“0” is not a resistance from 1 µΩ to 1 PΩ"},
        {"combine 1k --max-parts 5", kUnreadable, "“5” is not a count of parts"},
        {"combine 1k --range 10k-1k", kUnreadable, "“10k-1k” is not a range"},
        {"combine 1k --exclude 1x", kUnreadable, "“x” cannot be read after “1”"},
        {"combine 1k --tolerance 100%", kUnreadable, "“100%” is not a tolerance"},
        {"combine 1k --series E24 --parts-file parts.txt", kUsage, "takes no --series"},
        {"combine 1k --parts-file /nonexistent/parts.txt", kUnreadable, "cannot be read"},
        {"combine", kUsage, "combine needs TARGET"},
        {"divider --vin 12", kUsage, "divider needs --vout"},
        {"divider --vin 3.3 --vout 12", kUnreadable, "--vout must be below --vin"},
        {"divider --vin 12 --vout 3.3x", kUnreadable, "“3.3x” is not a voltage"},
        {"divider 12 3.3", kUsage, "too many arguments"},
        {"open --series E12 4k7", kUsage, "--series needs --combinations"},
        {"open 4k7 --combinations 1k", kUsage, "too many arguments"},
        {"open --combinations abc", kUnreadable, "“abc” is not a value"},
        {"open --combinations 0", kUnreadable, "“0” is not a resistance from 1 µΩ"},
        {"open --combinations --vin 12", kUsage, "--vin and --vout are given together"},
        {"open --combinations 1k --vin 12 --vout 3.3", kUsage, "not both"},
        {"open --combinations --vin 3.3 --vout 12", kUnreadable, "--vout must be below --vin"},
        {"open --combinations --vin 12 --vout -1", kUnreadable, "“-1” is not a voltage"},
        {"open --combinations 1k --series E5", kUnreadable, "“E5” is not an E series"},
        {"open --combinations 1k --range 1k", kUnreadable, "“1k” is not a range"},
        {"bands 4k7 --combinations", kUsage, "bands takes no option --combinations"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Reply reply = answer(words(c.arguments));
        EXPECT_EQ(reply.status, c.status);
        EXPECT_TRUE(reply.out.isEmpty());
        // This matters for the open cases: a refused request must not open a window as well.
        EXPECT_FALSE(reply.window);
        EXPECT_TRUE(reply.err.startsWith(QStringLiteral("chromohm: ")));
        EXPECT_TRUE(reply.err.contains(QString::fromUtf8(c.said))) << reply.err.toStdString();
        // Compares two truth values, so it checks both directions: a usage error points to --help
        // and an unreadable argument does not.
        EXPECT_EQ(reply.err.contains(QStringLiteral("--help")), c.status == kUsage);
    }
}

// combine and divider in JSON: the best networks of each count and the dividers, as the
// searches rank them, with values and errors to at least nine significant digits.
TEST(CommandLine, CombineAndDivider) {
    const QJsonObject combine = json_of(answer(words("combine 1k234 --max-parts 3 --json")));
    EXPECT_EQ(combine["target_ohms"].toString(), "1234");
    const QJsonArray results = combine["results"].toArray();
    // Ten networks for each of one, two and three parts. ASSERT, because the elements are read by
    // index below.
    ASSERT_EQ(results.size(), 30);
    const QJsonObject first = results[0].toObject();
    // The nearest single E24 part is 1200, off by 34, before 1300, off by 66; -34 / 1234 is the
    // -2.755… percent.
    EXPECT_EQ(first, parsed(R"({"parts":1,"network":"1.2 kΩ","parts_ohms":["1200"],)"
                            R"("value_ohms":"1200","error_percent":"-2.75526742301"})"));
    // 1.3 kΩ ∥ 24 kΩ = 31200/25.3 kΩ, no finite decimal: twelve significant digits.
    EXPECT_EQ(results[10].toObject(),
              parsed(R"({"parts":2,"network":"1.3 kΩ ∥ 24 kΩ","parts_ohms":["1300","24000"],)"
                     R"("value_ohms":"1233.20158103","error_percent":"-0.0647016995407"})"));
    // The list is grouped by count: i / 10 + 1 is 1 for 0 to 9, 2 for 10 to 19 and 3 for 20 to 29.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(results[i].toObject()["parts"].toInt(), i / 10 + 1) << i;

    // Values left out never appear; repeated --exclude adds up.
    const QJsonObject left_out =
        json_of(answer(words("combine 1k2 --max-parts 2 --exclude 1k2 --exclude 1.3k --json")));
    // Without this check the loop below would also pass on an empty list. The excluded 1k2 is the
    // target itself, which would otherwise be an exact single part.
    ASSERT_EQ(left_out["results"].toArray().size(), 20);
    for (const QJsonValue& result : left_out["results"].toArray()) {
        // The answer gives plain ohms, so 1k2 and 1.3k on the command line are looked for as 1200
        // and 1300.
        for (const QJsonValue& part : result.toObject()["parts_ohms"].toArray())
            EXPECT_TRUE(part != "1200" && part != "1300") << part.toString().toStdString();
    }

    const QJsonObject divider =
        json_of(answer(words("divider --vin 12 --vout 3.3V --total 10k-100k --json")));
    const QJsonArray dividers = divider["results"].toArray();
    ASSERT_EQ(dividers.size(), 20);
    // 12 × 9100 / (24000 + 9100) = 3.29909…, and the sum of 33.1 kΩ lies within --total. The low
    // worst case has R1 5 % high and R2 5 % low: 12 × 8645 / (25200 + 8645) = 3.06514….
    const QJsonObject best = dividers[0].toObject();
    EXPECT_EQ(best["r1_ohms"].toArray(), QJsonArray{"24000"});
    EXPECT_EQ(best["r2_ohms"].toArray(), QJsonArray{"9100"});
    EXPECT_EQ(best["vout"].toString(), "3.29909365559");
    EXPECT_EQ(best["worst_case"].toObject()["low"].toString(), "3.06514994829");
    // The first ten dividers have two resistors; from index 10 on, the group with three or more
    // begins.
    EXPECT_EQ(dividers[10].toObject()["parts"].toInt() >= 3, true);
}

// A parts file: the lines that do not read are named and the others used; the status
// says that not all of it was read.
TEST(CommandLine, PartsFileWithBadLines) {
    // The process id keeps test runs at the same time from writing to the same file.
    const QString path = QDir::temp().filePath(
        QStringLiteral("chromohm_parts_%1.csv").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("value;count\n4k7;2\nabc;1\n10k;3\n");
    file.close();
    // Passed as a list and not through words(), because the path of the temporary directory may
    // contain spaces.
    const Reply reply =
        answer({QStringLiteral("combine"), QStringLiteral("7k"), QStringLiteral("--parts-file"),
                path, QStringLiteral("--max-parts"), QStringLiteral("1")});
    // answer() has read the file by now; removing it before the checks leaves nothing behind,
    // whatever they find.
    QFile::remove(path);
    EXPECT_EQ(reply.status, kUnreadable);
    // The message names the file without its directory, so the expected text does not depend on
    // where the temporary directory is.
    EXPECT_EQ(reply.err, QStringLiteral("chromohm: %1 line 3: 'abc' is not a value\n")
                             .arg(QFileInfo(path).fileName()));
    // The networks are still printed although the status is 1. Nearest first: -2.3 / 7 is −32.86 %
    // and 3 / 7 is +42.86 %. The minus sign in the text is U+2212, not a hyphen.
    EXPECT_EQ(reply.out, QStringLiteral("1 part:\n  4.7 kΩ = 4.7 kΩ (−32.86 %)\n"
                                        "  10 kΩ = 10 kΩ (+42.86 %)\n"));
}

// What reaches the program from outside: any bytes, any length. Each gets a message
// that quotes a long argument cut short, and status 1 or 2.
TEST(CommandLine, HostileArguments) {
    const QString huge(10 * 1024 * 1024, u'7');
    // None of the three bytes can start or stand alone in UTF-8, so each becomes a U+FFFD of its
    // own. The last escape ends before the k, which is no hexadecimal digit.
    const char invalid[] = "\xff\xfe\x80k7";
    const char* const argv[] = {"chromohm", "bands", invalid};
    // The same huge text is tried as a command name, an option and an argument, because different
    // code refuses each. The last two cases hold a terminal escape and a bidirectional override.
    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{QString()}, kUsage},
        {{QStringLiteral("bands"), QString()}, kUnreadable},
        {{QStringLiteral("bands"), huge}, kUnreadable},
        {{huge}, kUsage},
        {{QStringLiteral("--") + huge}, kUsage},
        {{QStringLiteral("value"), huge}, kUnreadable},
        {{QStringLiteral("smd"), huge}, kUnreadable},
        {decode_arguments(3, argv), kUnreadable},
        {{QStringLiteral("value"), QStringLiteral("red\u001b[2Jred red")}, kUnreadable},
        {{QStringLiteral("smd"), QStringLiteral("\u202e472")}, kUnreadable},
    };
    for (const auto& c : cases) {
        // Cut to 20 characters so that a failure does not print ten megabytes.
        SCOPED_TRACE(c.arguments.join(u' ').left(20).toStdString());
        const Reply reply = answer(c.arguments);
        EXPECT_EQ(reply.status, c.status);
        // Far below the length of the huge argument but above a message with its 40 quoted
        // characters, so it fails if any path puts an argument into the message whole.
        EXPECT_LT(reply.err.size(), 400);
        // Such characters are replaced where a message quotes the argument; a message built
        // without quoted() could let them through.
        EXPECT_FALSE(reply.err.contains(u'\u001b') || reply.err.contains(u'\u202e'));
    }
    EXPECT_EQ(decode_arguments(3, argv).last(), QStringLiteral("\ufffd\ufffd\ufffdk7"));
}

TEST(CommandLine, HelpAndVersion) {
    const Reply help = answer({QStringLiteral("--help")});
    EXPECT_EQ(help.status, kSuccess);
    for (const char* command : {"bands VALUE", "value COLOUR...", "series VALUE", "smd MARKING",
                                "open [VALUE | COLOUR...]", "--json", "--version"})
        EXPECT_TRUE(help.out.contains(QLatin1String(command))) << command;
    // A command's help shows its options; -h is --help.
    const Reply series_help = answer(words("series -h"));
    EXPECT_EQ(series_help.status, kSuccess);
    EXPECT_TRUE(series_help.out.contains(QStringLiteral("--series NAME")));
    EXPECT_TRUE(series_help.out.contains(QStringLiteral("--tolerance PERCENT")));
    // The help of one command does not list the others.
    EXPECT_FALSE(series_help.out.contains(QStringLiteral("smd MARKING")));

    // The version belongs to the whole process and stays set after this test. answer() reads it
    // when called, so it has to be set first.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    EXPECT_EQ(answer({QStringLiteral("--version")}).out, QStringLiteral("chromohm 1.2.3\n"));
}

// The plain-text answers: the value as read and the bands as names.
TEST(CommandLine, PlainText) {
    // Without --tolerance the last band is gold, 5 %. The 4.75 kΩ below has three significant
    // digits, one more than a 4-band code holds.
    EXPECT_EQ(answer(words("bands 4k7")).out,
              QStringLiteral("4.7 kΩ\n4-band: yellow, violet, red, gold\n"
                             "5-band: yellow, violet, black, brown, gold\n"));
    EXPECT_EQ(
        answer(words("bands 4.75k")).out,
        QStringLiteral("4.75 kΩ\nno 4-band code\n5-band: yellow, violet, green, brown, gold\n"));
    // Read backwards the digits are brown, red, black, so 120, and the multiplier black is 1,
    // which gives 120 Ω. Both readings are printed because both end in a valid tolerance band.
    EXPECT_EQ(answer(words("value brown black black red brown")).out,
              QStringLiteral("10 kΩ ±1 %\nfrom the other end (brown, red, black, black, brown): "
                             "120 Ω ±1 %\n"));
    EXPECT_EQ(answer(words("smd 01C")).out, QStringLiteral("10 kΩ (EIA-96)\n"));
    // 1 % of 4800 is 48, hence 4.752 kΩ to 4.848 kΩ. The nearest values do not depend on the
    // tolerance.
    EXPECT_EQ(answer(words("series 4800 --tolerance 1%")).out,
              QStringLiteral("4.8 kΩ is not in E24 or any other E series\n"
                             "nearest: 4.7 kΩ (−2.1 %) and 5.1 kΩ (+6.3 %)\n"
                             "±1 %: 4.752 kΩ to 4.848 kΩ\n"
                             "SMD: 3-digit: 482, 4-digit: 4801, EIA-96: none\n"));
}

// open: the window, with what it is to show first.
TEST(CommandLine, OpenTellsTheWindowWhatToShow) {
    // No arguments and a bare “open” both give a request that is present but empty, not the absent
    // one of the other commands.
    EXPECT_EQ(answer({}).window, WindowRequest{});
    EXPECT_EQ(answer(words("open")).window, WindowRequest{});
    // The text is handed on as typed, decimal comma included, and is not rewritten as a number.
    EXPECT_EQ(answer(words("open 4,7k")).window, (WindowRequest{QStringLiteral("4,7k"), {}}));
    const WindowRequest bands_request{{}, bands::ColourCode{{Ye, Vi, Bk}, Br, Au, {}}};
    EXPECT_EQ(answer(words("open yellow violet black brown gold")).window, bands_request);
    // Bands pasted as one argument with commas give the same request as separate words.
    EXPECT_EQ(answer({QStringLiteral("open"), QStringLiteral("yellow, violet, black, brown, gold")})
                  .window,
              bands_request);
}

// open --combinations: a Combinations window on a target or a divider's voltages, with
// the texts as given; what is not given stays as the window keeps it.
TEST(CommandLine, OpenCombinationsTellsWhatToEnter) {
    // Checks that the reply succeeded and that the request holds neither a value nor a band code,
    // then returns its Combinations part. Without a window it returns none, so the caller's
    // comparison fails instead of reading an empty optional.
    const auto request = [](const QStringList& arguments) {
        const Reply reply = answer(arguments);
        EXPECT_EQ(reply.status, kSuccess) << reply.err.toStdString();
        EXPECT_TRUE(reply.window && !reply.window->value && !reply.window->code);
        return reply.window ? reply.window->combinations : std::nullopt;
    };
    using R = CombinationsRequest;
    // An empty CombinationsRequest still asks for the Combinations window; none would open only
    // the main window.
    EXPECT_EQ(request(words("open --combinations")), R{});
    EXPECT_EQ(request(words("open --combinations 1k234")), R{.target = "1k234"});
    // As the desktop search starts it: the typed target after "--", never an option.
    EXPECT_EQ(request(words("open --combinations --series e96 --range 10-1M --") +
                      QStringList{QStringLiteral("1.234 kΩ")}),
              (R{.target = "1.234 kΩ",
                 .series = bands::Series::E96,
                 .range_low = "10",
                 .range_high = "1M"}));
    // After “--” the text is a target and not an option, so the refusal is status 1 for an
    // unreadable value and not 2.
    EXPECT_EQ(answer(words("open --combinations -- -1k")).status, kUnreadable);
    // The range holds two hyphens, and the first belongs to the exponent: it has to split into
    // 1e-3 and 1k. The units typed with the voltages are kept as well.
    EXPECT_EQ(request(words("open --combinations --vin=12V --vout=3.3 --range 1e-3-1k")),
              (R{.vin = "12V", .vout = "3.3", .range_low = "1e-3", .range_high = "1k"}));
}

// Colour names in the program's language, any case; the answers in it too, the
// JSON in English.
TEST(CommandLine, InTheUsersLanguage) {
    // QCoreApplication keeps references to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "cli_test";
    char* argv[] = {name, nullptr};
    const auto app = std::make_unique<QCoreApplication>(argc, argv);
    // Declared after the application and therefore destroyed before it.
    const InstalledTranslation german(QStringLiteral("de"));
    // ASSERT, because without the German texts the checks below would fail for a reason that has
    // nothing to do with them.
    ASSERT_EQ(german.language(), QStringLiteral("de"));
    EXPECT_EQ(json_of(answer(words("value gelb VIOLETT rot gold --json"))),
              parsed(R"({"value_ohms": "4700", "tolerance_percent": "5", "tempco_ppm": null,
                         "reversed": null})"));
    EXPECT_TRUE(
        answer(words("bands 4k7")).out.contains(QStringLiteral("gelb, violett, rot, gold")));
    // English colour names are still read while another language is installed, so command lines in
    // scripts keep working.
    EXPECT_EQ(answer(words("value yellow violet red gold")).status, kSuccess);
}

} // namespace
} // namespace chromohm::cli
