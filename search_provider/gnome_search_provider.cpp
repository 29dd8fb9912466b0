/*
 * Turns the shell's D-Bus calls into calls on a shared SearchService, and its results into the
 * lists and maps the shell reads. Terms are joined with single spaces into one query; the ids
 * handed out come back in later calls and are looked up again through the service, as no results
 * are stored here. Every slot reports the call to the service before it does anything else.
 */
#include "gnome_search_provider.h"

#include <QDBusError>
#include <QDBusMetaType>

namespace chromohm {

GnomeSearchProvider::GnomeSearchProvider(SearchService& service, QObject* parent)
    : QObject(parent), service_(service) {}

void GnomeSearchProvider::register_types() {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeSearchProvider::result_ids(const QStringList& terms) {
    service_.called();
    QStringList ids;
    for (const SearchResult& result : service_.search(terms.join(u' ')))
        ids << result.id;
    return ids;
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    return result_ids(terms);
}

// A refined query is read afresh: reading is cheaper than filtering, and a longer
// query can hold results the shorter one did not ("4" to "47").
QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&,
                                                       const QStringList& terms) {
    return result_ids(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    service_.called();
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        const std::optional<SearchResult> result = service_.result_for_id(id);
        // The reply can be shorter than the request, so each map carries its id: its position says
        // nothing.
        if (!result)
            continue;
        metas << QVariantMap{
            {QStringLiteral("id"), result->id},
            {QStringLiteral("name"), result->name},
            {QStringLiteral("description"), result->description},
            {QStringLiteral("gicon"), SearchService::icon_name()},
            {QStringLiteral("clipboardText"), result->clipboard_text},
        };
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    service_.called();
    const std::optional<SearchResult> result = service_.result_for_id(identifier);
    if (!result) {
        // The error takes the place of the ordinary reply. Without the return, open() would get an
        // empty optional, which opens the bare window.
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such result"));
        return;
    }
    service_.open(result);
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    service_.called();
    const QList<SearchResult> results = service_.search(terms.join(u' '));
    // The empty check has to come before first(), which needs a list with an element.
    service_.open(results.isEmpty() ? std::nullopt : std::optional(results.first()));
}

} // namespace chromohm
