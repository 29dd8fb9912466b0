/*
 * Runs searches within a time budget, starts the program for a chosen result, and quits the
 * application after an idle time. The single-shot timer first starts in the constructor and only
 * called() pushes it back. Searching and opening leave it alone, so whatever receives a call has
 * to run called() itself.
 */
#include "search_service.h"

#include <QCoreApplication>
#include <QProcess>

namespace chromohm {

SearchService::SearchService(QString program, std::chrono::milliseconds idle_limit,
                             std::chrono::milliseconds budget, QObject* parent)
    : QObject(parent), program_(std::move(program)), budget_(budget) {
    idle_.setSingleShot(true);
    idle_.setInterval(idle_limit);
    // The application object has to exist before the service is built, since it receives this
    // signal.
    connect(&idle_, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    idle_.start();
}

QString SearchService::icon_name() {
    return QStringLiteral(CHROMOHM_APP_ID);
}

QList<SearchResult> SearchService::search(const QString& query) const {
    return chromohm::search(query, budget_);
}

std::optional<SearchResult> SearchService::result_for_id(const QString& id) const {
    return chromohm::result_for_id(id, budget_);
}

void SearchService::called() {
    idle_.start();
}

bool SearchService::open(const std::optional<SearchResult>& result) const {
    QStringList arguments;
    if (result)
        // "--" ends the options: a typed value such as "-0" is an argument, never an
        // option of the command.
        arguments << QStringLiteral("open") << result->open_options << QStringLiteral("--")
                  << result->open_arguments;
    return QProcess::startDetached(program_, arguments);
}

} // namespace chromohm
