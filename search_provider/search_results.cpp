/*
 * Turns a search query into the results a desktop search lists, and finds one of them again from
 * its id. The query passes through a chain of readers: colour words, then requests for parts, then
 * a plain value. The first that accepts it settles the outcome, even if that is an empty list.
 * Results are not kept between calls: an id carries its query, so looking one up runs the search
 * again and compares ids.
 */
#include "search_results.h"

#include "bands/band_code.h"
#include "bands/entry.h"
#include "bands/magnitude.h"
#include "bands/palette.h"
#include "bands/value_to_colours.h"
#include "combination_results.h"
#include "texts/band_texts.h"
#include "texts/result_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace chromohm {

namespace {

// The first field of an id. result_for_id() tells by it how many fields stand before the query, so
// the two must change together.
const QString kValueKind = QStringLiteral("value");
const QString kBandsKind = QStringLiteral("bands");
const QString kReversedKind = QStringLiteral("reversed");

bool is_bare_number(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^\+?[0-9.,]+$)"));
    return form.match(text).hasMatch();
}

// The code of bands read from the first: 3 bands (no tolerance band), 4, 5, or 6
// with a temperature coefficient; none where a band has no meaning in its place.
std::optional<bands::ColourCode> code_of(const std::vector<int>& read) {
    // Tested first below, since the other conditions dereference it.
    std::optional<bands::ColourCode> code = bands::code_in_bands(read);
    if (!code || !bands::value_of(*code) || !bands::tolerance_of(*code->tolerance) ||
        (code->temperature_coefficient &&
         !bands::temperature_coefficient_of(*code->temperature_coefficient)))
        return std::nullopt;
    return code;
}

QStringList english_names(const std::vector<int>& read) {
    QStringList names;
    for (const int band : read)
        names << colour_key(band);
    return names;
}

// None means "not a colour query", and read_query() goes on to its next reader. One unknown word
// is enough for that. The word count is checked before any name is looked up, which keeps a very
// long query cheap.
std::optional<std::vector<int>> read_colour_words(const QString& query) {
    // The hyphen stands last in the class, where it is literal. A run of separators counts as one,
    // so "Brown, Black" is two words.
    static const QRegularExpression separators(QStringLiteral(R"([\s,;/-]+)"));
    const QStringList words = query.split(separators, Qt::SkipEmptyParts);
    if (words.size() < 3 || words.size() > 6)
        return std::nullopt;
    std::vector<int> read;
    for (const QString& word : words) {
        const std::optional<int> colour = read_band_name(word);
        if (!colour)
            return std::nullopt;
        read.push_back(*colour);
    }
    return read;
}

QList<SearchResult> colour_results(const std::vector<int>& typed) {
    QList<SearchResult> results;
    // Both readings put the names as typed, in English, into their ids: searching for an id's
    // names then gives both readings again, whatever language the query was in.
    const QString typed_names = english_names(typed).join(u' ');
    std::vector<int> reversed(typed.rbegin(), typed.rend());
    const std::array<const std::vector<int>*, 2> readings{&typed, &reversed};
    for (const std::vector<int>* read : readings) {
        const bool from_other_end = read == &reversed;
        // A code that is the same from both ends would otherwise be listed twice.
        if (from_other_end && reversed == typed)
            break;
        const std::optional<bands::ColourCode> code = code_of(*read);
        // Goes on to the other reading: "gold red violet yellow" has no value from its first band,
        // but 4.7 kΩ from its last.
        if (!code)
            continue;
        SearchResult result;
        result.id = (from_other_end ? kReversedKind : kBandsKind) + u':' + typed_names;
        result.name = colour_code_text(*code);
        const QString listed = band_list_text(*read);
        result.description =
            from_other_end
                //: Under a value read from the last band typed: the bands in the order read.
                ? QCoreApplication::translate("SearchResults", "Read from the other end: %1")
                      .arg(listed)
                : listed;
        result.clipboard_text = result.name;
        // Colors to Value takes up to 5 bands: a 6-band code opens without its
        // temperature coefficient.
        const std::vector<int> opened(
            read->begin(), read->begin() + std::min<std::ptrdiff_t>(5, std::ssize(*read)));
        result.open_arguments = english_names(opened);
        results << result;
    }
    return results;
}

QList<SearchResult> value_results(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const bands::EntryValue entry =
        bands::read_entry(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    // A value and nothing after it ("4k7", not "4k7 foo" or "2023 tax return"). Zero
    // has no code of its own (a zero-ohm part wears one black band).
    if (!entry.has_number || !entry.rest.empty() || entry.negative ||
        entry.magnitude.digits.empty())
        return {};
    const bands::Magnitude& value = entry.magnitude;
    QList<SearchResult> results;
    for (const bands::CodeKind& kind : {bands::kFourBand, bands::kFiveBand}) {
        // Only a code that carries the value itself: 4.75 kΩ has no 4-band code.
        const std::optional<bands::ColourCode> code =
            bands::exact_code_for_value(value, kind.digit_count, bands::kGold);
        if (!code)
            continue;
        // The digit bands, a multiplier and a tolerance: 2 + 2 = 4 or 3 + 2 = 5.
        const int band_count = kind.digit_count + 2;
        SearchResult result;
        // The text comes last, so that it may hold colons itself: result_for_id() takes everything
        // after the second one.
        result.id = kValueKind + u':' + QString::number(band_count) + u':' + text;
        result.name = band_list_text(bands::bands_of(*code));
        //: Under the bands of a typed value: "4-band code of 4.7 kΩ ±5 %".
        result.description = QCoreApplication::translate("SearchResults", "%1-band code of %2")
                                 .arg(band_count)
                                 .arg(colour_code_text(*code));
        result.clipboard_text = result.name;
        result.open_arguments = {text};
        result.bare_number = is_bare_number(text);
        results << result;
    }
    return results;
}

QList<SearchResult> read_query(const QString& text, std::chrono::milliseconds budget) {
    if (text.isEmpty())
        return {};
    if (const std::optional<std::vector<int>> typed = read_colour_words(text))
        return colour_results(*typed);
    // An empty list is an answer too: only none lets the text be read as a value.
    if (std::optional<QList<SearchResult>> parts = combination_results(text, budget))
        return *parts;
    return value_results(text);
}

} // namespace

// Ids hold the simplified text, and simplifying it again changes nothing, so the query taken from
// an id searches the same.
QList<SearchResult> search(const QString& query, std::chrono::milliseconds budget) {
    return read_query(query.simplified(), budget);
}

// "value:4:4k7" gives the query "4k7", "bands:red red red" gives "red red red". Only an exact
// match of the whole id counts. A request for parts is searched anew, so a short budget may miss a
// result that a longer one found.
std::optional<SearchResult> result_for_id(const QString& id, std::chrono::milliseconds budget) {
    QString query;
    if (id.startsWith(kValueKind + u':'))
        query = id.section(u':', 2);
    else if (id.startsWith(kBandsKind + u':') || id.startsWith(kReversedKind + u':'))
        query = id.section(u':', 1);
    else if (id.startsWith(QLatin1String("combine:")) || id.startsWith(QLatin1String("divider:")))
        query = id.section(u':', 2);
    else
        return std::nullopt;
    for (const SearchResult& result : search(query, budget)) {
        if (result.id == id)
            return result;
    }
    return std::nullopt;
}

} // namespace chromohm
