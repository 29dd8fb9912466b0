// What both search interfaces share: the results, the window they open, and the
// quitting after a while without a call (the bus starts the provider again on the
// next search).
#pragma once

#include "search_results.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace chromohm {

class SearchService : public QObject {
    Q_OBJECT
public:
    // program: the chromohm to start; idle_limit: how long without a call before
    // the application quits; budget: how long a search for parts may run.
    SearchService(QString program, std::chrono::milliseconds idle_limit,
                  std::chrono::milliseconds budget = kSearchBudget, QObject* parent = nullptr);

    // The results of a query, and the result an id names (search_results.h), each
    // within the budget.
    QList<SearchResult> search(const QString& query) const;
    std::optional<SearchResult> result_for_id(const QString& id) const;

    // The icon the results show: the program's.
    static QString icon_name();

    // Every call to an interface begins here: it restarts the idle time.
    void called();

    // Starts "chromohm open OPTIONS -- ARGUMENTS" for the result, detached, without a
    // shell; with no result, "chromohm" alone. False where it could not be started.
    bool open(const std::optional<SearchResult>& result) const;

private:
    QString program_;
    std::chrono::milliseconds budget_;
    QTimer idle_;
};

} // namespace chromohm
