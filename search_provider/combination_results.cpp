#include "combination_results.h"

#include "bands/combinations.h"
#include "bands/entry.h"
#include "texts/combination_texts.h"
#include "texts/result_texts.h"
#include "texts/utf8.h"

#include <QCoreApplication>
#include <future>
#include <map>
#include <memory>
#include <mutex>

namespace chromohm {

namespace {

const QString kCombineKind = QStringLiteral("combine");
const QString kDividerKind = QStringLiteral("divider");

// The translation context of the search's texts.
class SearchResults {
    Q_DECLARE_TR_FUNCTIONS(SearchResults)
};

// A text marked with QT_TRANSLATE_NOOP("SearchResults", ...), translated.
QString translated(const char* text) {
    return QCoreApplication::translate("SearchResults", text);
}

// The words of a query form: each of the English ones and of their translation.
//: Words that may begin a desktop search for the parts that make a resistance
//: ("combine 1k234"), separated by |. The English words are read too.
const char* const kCombineWords = QT_TRANSLATE_NOOP("SearchResults", "combine|make");
//: Words that may stand before an E series in a desktop search ("1k234 from E24"),
//: separated by |. The English words are read too.
const char* const kFromWords = QT_TRANSLATE_NOOP("SearchResults", "from|in|of");
//: Words that may begin a desktop search for a voltage divider ("divider 12 3.3"),
//: separated by |. The English words are read too.
const char* const kDividerWords = QT_TRANSLATE_NOOP("SearchResults", "divider");
//: Words between a divider's two voltages in a desktop search ("12V to 3.3V"),
//: separated by |. The English words are read too.
const char* const kToWords = QT_TRANSLATE_NOOP("SearchResults", "to");

bool is_word(const QString& token, const char* words) {
    const QStringList forms =
        QString::fromLatin1(words).split(u'|') + translated(words).split(u'|', Qt::SkipEmptyParts);
    for (const QString& form : forms) {
        if (token.compare(form.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString series_text(bands::Series series) {
    return qstr(bands::series_name(series));
}

std::optional<bands::Series> series_named(const QString& token) {
    for (const bands::Series series : bands::kAllSeries) {
        if (token.compare(series_text(series), Qt::CaseInsensitive) == 0)
            return series;
    }
    return std::nullopt;
}

// A value read whole, above zero and within what the search takes; with a unit, the
// unit after it (and blanks before the unit) or nothing at all when it may be left off.
std::optional<bands::Magnitude> read_quantity(QString text, QChar unit = {},
                                              bool unit_needed = false) {
    text = text.trimmed();
    if (!unit.isNull()) {
        const bool has_unit = text.endsWith(unit, Qt::CaseInsensitive);
        if (has_unit)
            text.chop(1);
        else if (unit_needed)
            return std::nullopt;
    }
    const QByteArray utf8 = text.trimmed().toUtf8();
    const bands::EntryValue entry =
        bands::read_entry(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!entry.has_number || !entry.rest.empty() || entry.negative ||
        !bands::within_searchable_range(entry.magnitude))
        return std::nullopt;
    return entry.magnitude;
}

// What a query asks for.
struct Asked {
    bands::Series series = bands::Series::E24;
    QString target;    // as typed, for the window
    QString vin, vout; // as typed, for the window, without the unit
    bands::Magnitude target_ohms, vin_volts, vout_volts;
    bool divider = false;
};

// Two voltages, each a token or a number and a lone "V" token after it.
std::optional<std::pair<QString, QString>> two_voltages(QStringList tokens) {
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        if (tokens[i].compare(QLatin1String("V"), Qt::CaseInsensitive) == 0) {
            tokens[i - 1] += QStringLiteral(" V");
            tokens.removeAt(i--);
        }
    }
    if (tokens.size() != 2)
        return std::nullopt;
    return std::pair(tokens[0], tokens[1]);
}

std::optional<Asked> read_asked(const QString& query) {
    QStringList tokens = query.split(u' ', Qt::SkipEmptyParts);
    Asked asked;
    bool named = false; // a word or a series says the query is ours
    if (tokens.size() >= 2) {
        if (const auto series = series_named(tokens.last())) {
            asked.series = *series;
            named = true;
            tokens.removeLast();
            if (tokens.size() >= 2 && is_word(tokens.last(), kFromWords))
                tokens.removeLast();
        }
    }
    if (tokens.size() >= 2 && is_word(tokens.first(), kDividerWords)) {
        tokens.removeFirst();
        tokens.removeIf([](const QString& t) { return is_word(t, kToWords); });
        const auto volts = two_voltages(tokens);
        if (!volts)
            return std::nullopt;
        asked.divider = true;
        asked.vin = volts->first;
        asked.vout = volts->second;
    } else {
        const auto at = std::find_if(tokens.begin(), tokens.end(),
                                     [](const QString& t) { return is_word(t, kToWords); });
        if (at != tokens.end()) {
            // "12V to 3.3V": without the word "divider", both carry their unit.
            const QString in = QStringList(tokens.begin(), at).join(u' ');
            const QString out = QStringList(at + 1, tokens.end()).join(u' ');
            if (!read_quantity(in, u'V', true) || !read_quantity(out, u'V', true))
                return std::nullopt;
            asked.divider = true;
            asked.vin = in;
            asked.vout = out;
        } else {
            if (!tokens.isEmpty() && is_word(tokens.first(), kCombineWords)) {
                tokens.removeFirst();
                named = true;
            }
            if (!named || tokens.isEmpty())
                return std::nullopt;
            asked.target = tokens.join(u' ');
            const auto target = read_quantity(asked.target);
            if (!target)
                return std::nullopt;
            asked.target_ohms = *target;
            return asked;
        }
    }
    const auto vin = read_quantity(asked.vin, u'V'), vout = read_quantity(asked.vout, u'V');
    if (!vin || !vout || bands::compare(*vout, *vin) >= 0)
        return std::nullopt;
    // For the window's entries, which are in volts: the numbers alone.
    for (QString* volts : {&asked.vin, &asked.vout}) {
        if (volts->endsWith(u'V', Qt::CaseInsensitive))
            volts->chop(1);
        *volts = volts->trimmed();
    }
    asked.vin_volts = *vin;
    asked.vout_volts = *vout;
    return asked;
}

// The parts: the series from 1 Ω to 10 MΩ, as the window starts.
const bands::Magnitude kLeast{"1", 1}, kGreatest{"1", 8};
const QString kRange = QStringLiteral("1-10M");

// Three or four parts join tables of every pair: E3 to E24 build theirs in a few
// milliseconds (about 1 MB); E48 and beyond take tens to hundreds of milliseconds and
// up to 22 MB, which the window is for. Those answer with two parts.
int most_parts(bands::Series series) {
    return bands::series_digits(series) == 2 ? 4 : 2;
}

// One search for each series, its tables kept for the queries that follow while the
// provider runs (it quits a minute after the last call).
std::shared_ptr<const bands::CombinationSearch> search_over(bands::Series series) {
    static std::mutex mutex;
    static std::map<bands::Series, std::shared_ptr<const bands::CombinationSearch>> searches;
    const std::lock_guard lock(mutex);
    auto& search = searches[series];
    if (!search)
        search = std::make_shared<const bands::CombinationSearch>(
            bands::series_parts(series, kLeast, kGreatest));
    return search;
}

// Runs the search on a thread of its own and stops it once the budget is spent: the
// call that asked never waits much longer than that. What it found is kept for the
// calls that follow a query (a shell asks for the results, then for their metas, then
// activates one, each a call of its own), under key, what the query asks: for the
// last few queries.
template <class Result, class Search>
Result within_budget(const QString& key, std::chrono::milliseconds budget, Search search) {
    static std::mutex mutex;
    static std::map<QString, Result> kept;
    constexpr std::size_t kQueriesKept = 16;
    {
        const std::lock_guard lock(mutex);
        if (const auto it = kept.find(key); it != kept.end())
            return it->second;
    }
    std::stop_source stop;
    std::future<Result> done = std::async(
        std::launch::async, [&search, token = stop.get_token()] { return search(token); });
    if (done.wait_for(budget) != std::future_status::ready)
        stop.request_stop();
    Result result = done.get();
    const std::lock_guard lock(mutex);
    if (kept.size() >= kQueriesKept)
        kept.clear(); // all at once: a search then costs what it cost the first time
    kept.emplace(key, result);
    return result;
}

// What a query asks, whatever words it was typed in.
QString key_of(const Asked& asked) {
    const auto text = [](const bands::Magnitude& m) {
        return QString::fromStdString(m.digits) + u'e' + QString::number(m.exponent);
    };
    return series_text(asked.series) + u':' +
           (asked.divider ? text(asked.vin_volts) + u':' + text(asked.vout_volts)
                          : text(asked.target_ohms));
}

QStringList open_options(const Asked& asked) {
    QStringList options{QStringLiteral("--combinations"), QStringLiteral("--series"),
                        series_text(asked.series), QStringLiteral("--range"), kRange};
    if (asked.divider)
        // Their values in the options' own arguments ("--vin=12V"): never an option.
        options << QStringLiteral("--vin=") + asked.vin << QStringLiteral("--vout=") + asked.vout;
    return options;
}

SearchResult result_of(const Asked& asked, const QString& kind, int parts, const QString& query) {
    SearchResult result;
    result.id = kind + u':' + QString::number(parts) + u':' + query;
    result.open_options = open_options(asked);
    if (!asked.divider)
        result.open_arguments = {asked.target};
    return result;
}

QList<SearchResult> networks(const Asked& asked, const QString& query,
                             std::chrono::milliseconds budget) {
    const auto search = search_over(asked.series);
    const bands::CombinationQuery wanted{asked.target_ohms, most_parts(asked.series), 1,
                                         bands::usual_tolerance_percent(asked.series)};
    const auto found = within_budget<std::vector<bands::CountResults>>(
        key_of(asked), budget, [&](std::stop_token stop) { return search->find(wanted, stop); });
    QList<SearchResult> results;
    std::optional<mpq_class> nearest; // the smallest error of fewer parts
    for (const bands::CountResults& count : found) {
        if (count.outcome != bands::SearchOutcome::Found || count.best.empty())
            continue;
        const bands::Combination& best = count.best.front();
        const mpq_class error = abs(best.error);
        if (nearest && error >= *nearest)
            continue;
        nearest = error;
        SearchResult result = result_of(asked, kCombineKind, count.parts, query);
        //: A desktop search's network of parts for a wanted resistance, and its error:
        //: "1.2 kΩ + 33 Ω (−0.08104 %)".
        result.name = SearchResults::tr("%1 (%2)").arg(network_text(best.network),
                                                       error_percent_text(best.error));
        const QString series = series_text(asked.series),
                      target = resistance_text(asked.target_ohms),
                      value = fraction_ohms_text(best.value, 6);
        result.description =
            count.parts == 1
                //: Under a desktop search's single part: %1 the E series, %2 the wanted
                //: resistance, %3 the part's value.
                ? SearchResults::tr("1 part from %1 for %2: %3").arg(series, target, value)
                //: Under a desktop search's network: %1 how many parts (2 to 4), %2 the E
                //: series, %3 the wanted resistance, %4 the network's exact value.
                : SearchResults::tr("%1 parts from %2 for %3: %4")
                      .arg(QString::number(count.parts), series, target, value);
        result.clipboard_text = network_text(best.network);
        results << result;
    }
    return results;
}

QList<SearchResult> dividers(const Asked& asked, const QString& query,
                             std::chrono::milliseconds budget) {
    const auto search = search_over(asked.series);
    bands::DividerQuery wanted;
    wanted.vin = asked.vin_volts;
    wanted.vout = asked.vout_volts;
    // R1 + R2 as the window's divider tab starts.
    wanted.total_low = bands::Magnitude{"1", 4};
    wanted.total_high = bands::Magnitude{"1", 7};
    wanted.best = 1;
    wanted.tolerance_percent = bands::usual_tolerance_percent(asked.series);
    wanted.max_parts = most_parts(asked.series);
    const auto found =
        within_budget<bands::DividerResults>(key_of(asked), budget, [&](std::stop_token stop) {
            // Two parts first, to the end (a few milliseconds over any series): a stop
            // in the search of three or four leaves them.
            bands::DividerQuery two = wanted;
            two.max_parts = 2;
            bands::DividerResults out = search->dividers(two);
            if (wanted.max_parts > 2) {
                bands::DividerResults more = search->dividers(wanted, stop);
                out.three_or_four_outcome = more.three_or_four_outcome;
                out.three_or_four = std::move(more.three_or_four);
            }
            return out;
        });
    QList<SearchResult> results;
    std::optional<mpq_class> nearest;
    const std::pair<bands::SearchOutcome, const std::vector<bands::Divider>*> groups[] = {
        {found.two_parts_outcome, &found.two_parts},
        {found.three_or_four_outcome, &found.three_or_four},
    };
    for (const auto& [outcome, list] : groups) {
        if (outcome != bands::SearchOutcome::Found || list->empty())
            continue;
        const bands::Divider& best = list->front();
        const mpq_class error = abs(best.error);
        if (nearest && error >= *nearest)
            continue;
        nearest = error;
        SearchResult result = result_of(asked, kDividerKind, best.parts, query);
        //: A desktop search's voltage divider and the error of its output: "R1 27 kΩ,
        //: R2 10 kΩ (−1.729 %)".
        result.name =
            SearchResults::tr("R1 %1, R2 %2 (%3)")
                .arg(network_text(best.r1), network_text(best.r2), error_percent_text(best.error));
        //: Under a desktop search's voltage divider: %1 how many parts (2 to 4), %2 the E
        //: series, %3 the input voltage, %4 the output wanted, %5 the divider's output.
        result.description = SearchResults::tr("Divider of %1 %2 parts, %3 to %4: %5")
                                 .arg(QString::number(best.parts), series_text(asked.series),
                                      si_text(bands::exact(asked.vin_volts), QStringLiteral("V")),
                                      si_text(bands::exact(asked.vout_volts), QStringLiteral("V")),
                                      si_text(best.vout, QStringLiteral("V"), 6));
        //: A voltage divider to copy: "R1 27 kΩ, R2 10 kΩ".
        result.clipboard_text =
            SearchResults::tr("R1 %1, R2 %2").arg(network_text(best.r1), network_text(best.r2));
        results << result;
    }
    return results;
}

} // namespace

std::optional<QList<SearchResult>> combination_results(const QString& query,
                                                       std::chrono::milliseconds budget) {
    const std::optional<Asked> asked = read_asked(query);
    if (!asked)
        return std::nullopt;
    return asked->divider ? dividers(*asked, query, budget) : networks(*asked, query, budget);
}

} // namespace chromohm
