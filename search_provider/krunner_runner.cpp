/*
 * Answers KRunner over D-Bus from the results of a SearchService: Match turns a query into
 * structures for the wire, and Run looks a returned id up again and opens its result. The stream
 * operators define how those structures are written and read, and register_types must hand them to
 * QtDBus before a reply can be marshalled. No matches are kept here between calls.
 */
#include "krunner_runner.h"

#include <QDBusMetaType>

namespace chromohm {

namespace {

// KRunner's category relevance: an exact match, and a possible one.
constexpr int kExactMatch = 100;
constexpr int kPossibleMatch = 30;

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
    // The order and types of the fields make the signature (sssida{sv}), so the reading operator
    // below has to take them in the same order.
    argument.beginStructure();
    argument << match.id << match.text << match.icon_name << match.category_relevance
             << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.icon_name >> match.category_relevance >>
        match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.icon_name;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.icon_name;
    argument.endStructure();
    return argument;
}

KRunnerRunner::KRunnerRunner(SearchService& service, QObject* parent)
    : QObject(parent), service_(service) {}

void KRunnerRunner::register_types() {
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
}

RemoteActions KRunnerRunner::Actions() {
    // Asking for the actions counts as a call too, although the answer is an empty list.
    service_.called();
    return {};
}

RemoteMatches KRunnerRunner::Match(const QString& query) {
    service_.called();
    RemoteMatches matches;
    const QList<SearchResult> results = service_.search(query);
    for (qsizetype i = 0; i < results.size(); ++i) {
        const SearchResult& result = results[i];
        RemoteMatch match;
        match.id = result.id;
        match.text = result.name;
        match.icon_name = SearchService::icon_name();
        match.category_relevance = result.bare_number ? kPossibleMatch : kExactMatch;
        // Falls by a tenth for each place (1.0, 0.9, 0.8), which keeps the service's order within
        // a category.
        match.relevance = 1.0 - 0.1 * double(i);
        match.properties = {{QStringLiteral("subtext"), result.description}};
        matches << match;
    }
    return matches;
}

void KRunnerRunner::Run(const QString& match_id, const QString&) {
    service_.called();
    // Only a found result reaches open(): an empty optional would open the window on its own.
    if (const std::optional<SearchResult> result = service_.result_for_id(match_id))
        service_.open(result);
}

} // namespace chromohm
