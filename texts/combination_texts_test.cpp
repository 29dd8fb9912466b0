// Networks and values as the combination results show them.
#include "bands/entry.h"
#include "texts/combination_texts.h"

#include <gtest/gtest.h>
#include <random>

namespace chromohm {
namespace {

// Checks the combination texts in two ways: against literal strings, and by a round trip in which
// NetworkReader parses a written network back so that it can be compared with the one the search
// found. The reader is a recursive descent parser whose methods share one position in the text.
// Networks are built by hand from short entries such as "4k7", whose magnitudes are taken without
// asking whether a number was read, so each entry must be a readable value.
bands::Magnitude m(std::string_view entry) {
    return bands::read_entry(entry).magnitude;
}
bands::Network p(std::string_view entry) {
    return bands::part_network(m(entry));
}

// Reads a network as network_text writes it: values as read_entry reads them, "+"
// and "∥" with ∥ binding more tightly, parentheses.
class NetworkReader {
public:
    explicit NetworkReader(const QString& text) : t_(text) {}
    // Text left over after a complete network is a failure too. The position is not reset, so a
    // reader serves for one call.
    std::optional<bands::Network> read() {
        auto n = series();
        if (!n || pos_ != t_.size())
            return std::nullopt;
        return n;
    }

private:
    // The loosest level: terms between " + ", each read by parallel(), which makes ∥ bind more
    // tightly. In "4.7 kΩ + (10 kΩ ∥ 22 kΩ)" the first term ends at " + ", and the second reaches
    // primary(), whose parenthesis starts series() afresh.
    std::optional<bands::Network> series() {
        std::vector<bands::Network> terms;
        for (;;) {
            auto term = parallel();
            if (!term)
                return std::nullopt;
            terms.push_back(std::move(*term));
            if (!take(" + "))
                break;
        }
        // A lone term is returned as it is; wrapping it in a join of one child would make the
        // network differ from the one written.
        return terms.size() == 1 ? terms[0] : bands::series_of(std::move(terms));
    }
    std::optional<bands::Network> parallel() {
        std::vector<bands::Network> factors;
        for (;;) {
            auto factor = primary();
            if (!factor)
                return std::nullopt;
            factors.push_back(std::move(*factor));
            if (!take(" ∥ "))
                break;
        }
        return factors.size() == 1 ? factors[0] : bands::parallel_of(std::move(factors));
    }
    // Either a parenthesised network, which must be closed, or one value.
    std::optional<bands::Network> primary() {
        if (take("(")) {
            auto inner = series();
            if (!inner || !take(")"))
                return std::nullopt;
            return inner;
        }
        // A value has a space inside it, as in "4.7 kΩ", so its end is found by the ohm sign,
        // which is included in the text given to read_entry.
        const qsizetype end = t_.indexOf(QStringLiteral("Ω"), pos_);
        if (end < 0)
            return std::nullopt;
        const bands::EntryValue v = bands::read_entry(t_.mid(pos_, end + 1 - pos_).toStdString());
        pos_ = end + 1;
        if (!v.has_number)
            return std::nullopt;
        return bands::part_network(v.magnitude);
    }
    // Moves on only when the whole string matches, so a caller can try one join and then another
    // from the same place. Near the end mid() returns a shorter string, which simply does not
    // match.
    bool take(const char* s) {
        const QString want = QString::fromUtf8(s);
        if (t_.mid(pos_, want.size()) != want)
            return false;
        pos_ += want.size();
        return true;
    }
    QString t_;
    // The first character not yet read, counted in QString's UTF-16 units.
    qsizetype pos_ = 0;
};

TEST(CombinationTexts, NetworksWithParenthesesAroundEveryInnerJoin) {
    using bands::parallel_of;
    using bands::series_of;
    // Some rows are given out of order on purpose: 220, 100 and 0.47 come out ascending, and 1k2
    // moves ahead of the parallel pair. network_text keeps the order of the children, so this
    // ordering comes from series_of and parallel_of.
    const std::pair<bands::Network, const char*> cases[] = {
        {series_of({p("4k7"), parallel_of({p("10k"), p("22k")})}), "4.7 kΩ + (10 kΩ ∥ 22 kΩ)"},
        {series_of({parallel_of({p("68"), p("82")}), p("1k2")}), "1.2 kΩ + (68 Ω ∥ 82 Ω)"},
        {parallel_of({p("4k7"), series_of({p("1k"), p("2k2")})}), "4.7 kΩ ∥ (1 kΩ + 2.2 kΩ)"},
        {series_of({p("220"), p("100"), p("0.47")}), "0.47 Ω + 100 Ω + 220 Ω"},
        {parallel_of({series_of({p("1"), p("2")}), series_of({p("3"), p("4")})}),
         "(1 Ω + 2 Ω) ∥ (3 Ω + 4 Ω)"},
        {series_of({p("1"), parallel_of({p("2"), series_of({p("3"), p("4")})})}),
         "1 Ω + (2 Ω ∥ (3 Ω + 4 Ω))"},
        {p("10M"), "10 MΩ"},
    };
    for (const auto& [network, text] : cases)
        EXPECT_EQ(network_text(network), QString::fromUtf8(text));
}

TEST(CombinationTexts, FractionsRoundedForShowing) {
    // mpq_class does not reduce a pair of numbers itself, so each fraction here is written in
    // lowest terms. 92788/75 is 1237.17333…, cut to nine digits by default and to twelve below.
    EXPECT_EQ(fraction_ohms_text(mpq_class(92788, 75)), "1.23717333 kΩ");
    EXPECT_EQ(fraction_ohms_text(mpq_class(1200)), "1.2 kΩ");
    EXPECT_EQ(fraction_decimal_text(mpq_class(92788, 75), 12), "1237.17333333");
    EXPECT_EQ(fraction_decimal_text(mpq_class(-7, 2000)), "-0.0035");
    EXPECT_EQ(fraction_decimal_text(mpq_class(0)), "0");
    // Rounding to three digits leaves "123", and zeros fill the places up to the point.
    EXPECT_EQ(fraction_decimal_text(mpq_class(1234500), 3), "1230000");
    EXPECT_EQ(error_percent_text(mpq_class(317333, 123400000)), "+0.2572 %");
    // Errors use the true minus sign, U+2212, while plain decimals use the ASCII hyphen.
    EXPECT_EQ(error_percent_text(mpq_class(-3, 200)), "−1.5 %");
    EXPECT_EQ(error_percent_text(mpq_class(0)), "0 %");
    EXPECT_EQ(si_text(mpq_class(33, 10), "V"), "3.3 V");
    EXPECT_EQ(si_text(mpq_class(1, 800), "A"), "1.25 mA");
    // 1/3000000 is 3.333 × 10^-7; the prefix is chosen to leave one to three digits before the
    // point, hence 333.3 nW and not 0.3333 µW.
    EXPECT_EQ(si_text(mpq_class(1, 3000000), "W"), "333.3 nW");
    EXPECT_EQ(si_text(mpq_class(12000), "V"), "12 kV");
    EXPECT_EQ(ohms_range_text(mpq_class(1140), mpq_class(1260)), "1.14 kΩ to 1.26 kΩ");
    EXPECT_EQ(parts_problem_text({17, "abc", bands::PartsListProblem::Kind::NotAValue}),
              "line 17: 'abc' is not a value");
}

// Every network a search shows, read back from its text, is the network found and
// has the value shown.
TEST(CombinationTexts, EveryNetworkShownReadsBackToItsValue) {
    // A fixed seed, so that a failing target comes up again on the next run.
    std::mt19937 random(23);
    for (bands::Series s : {bands::Series::E24, bands::Series::E192}) {
        const bands::CombinationSearch search(bands::series_parts(s, m("0.1"), m("10M")));
        for (int i = 0; i < 12; ++i) {
            const auto target = bands::magnitude_of_digits(
                std::to_string(std::uniform_int_distribution(100, 99999)(random)),
                std::uniform_int_distribution(-3, 5)(random));
            for (const auto& count : search.find({target, 4, 10, {"5", 1}})) {
                for (const auto& c : count.best) {
                    const QString text = network_text(c.network);
                    const auto read = NetworkReader(text).read();
                    // ASSERT, because the lines below dereference the result.
                    ASSERT_TRUE(read) << text.toStdString();
                    EXPECT_EQ(*read, c.network) << text.toStdString();
                    // Compared as exact fractions, so a part whose text had lost a digit would
                    // show up here.
                    EXPECT_EQ(bands::exact_value(*read), c.value) << text.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace chromohm
