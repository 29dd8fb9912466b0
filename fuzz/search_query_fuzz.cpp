// The desktop search's query reader on arbitrary text (the input's bytes as UTF-8, as
// the shells hand a query over the bus).
//
// Whatever the query, the results are found again by their ids; each has a name; and
// what opening a result runs keeps the query's text out of its options: every option
// is one of the provider's own ("--" and a name, a typed value only after its "="),
// or the value of the option before it (never beginning with "-"); what was typed as
// a value or bands goes in the arguments, after "--".
#include "search_provider/search_results.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* property, const QString& query) {
    if (ok)
        return;
    std::fprintf(stderr, "property failed: %s\nquery: %s\n", property, query.toUtf8().constData());
    std::abort();
}

// A search for parts stops at this budget: the fuzzer reads queries, not networks.
constexpr std::chrono::milliseconds kBudget{2};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString query =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<chromohm::SearchResult> results = chromohm::search(query, kBudget);
    for (const chromohm::SearchResult& result : results) {
        check(!result.id.isEmpty() && !result.name.isEmpty(), "a result has an id and a name",
              query);
        const QStringList& options = result.open_options;
        for (qsizetype i = 0; i < options.size(); ++i) {
            const QString& option = options[i];
            if (option.startsWith(QLatin1String("--"))) {
                const QString name = option.section(u'=', 0, 0);
                check(name.size() > 2 && !name.contains(u' ') && option != QLatin1String("--"),
                      "an option is one of the provider's own", query);
            } else {
                // The value of the option before it, never an option itself.
                check(i > 0 &&
                          (options[i - 1] == QLatin1String("--series") ||
                           options[i - 1] == QLatin1String("--range")) &&
                          !option.startsWith(u'-'),
                      "a separate value follows an option that takes one", query);
            }
        }
        const std::optional<chromohm::SearchResult> again =
            chromohm::result_for_id(result.id, kBudget);
        check(again.has_value(), "a result is found again by its id", query);
        check(again->id == result.id, "the id finds the same result", query);
    }
    return 0;
}
