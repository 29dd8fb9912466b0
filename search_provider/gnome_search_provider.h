// The GNOME Shell's search provider interface, org.gnome.Shell.SearchProvider2: the
// shell asks for the results of what is typed into its overview, then for the
// texts and icon of those it shows, and activates the one the user picks.
#pragma once

#include "search_service.h"

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace chromohm {

class GnomeSearchProvider : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    explicit GnomeSearchProvider(SearchService& service, QObject* parent = nullptr);

    // Registers the types of the interface's arguments with QtDBus; before the
    // object is exported.
    static void register_types();

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previous_results,
                                      const QStringList& terms);
    // Each known id's "id", "name", "description", "gicon" (the program's icon)
    // and "clipboardText"; unknown ids are left out.
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    // Opens the window on the result; an unknown id is an InvalidArgs error.
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    // Opens the window on the best result of the terms, or on its own without one.
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    QStringList result_ids(const QStringList& terms);

    SearchService& service_;
};

} // namespace chromohm
