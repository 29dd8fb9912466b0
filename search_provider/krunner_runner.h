// KRunner's interface for runners in other processes, org.kde.krunner1: Plasma's
// search asks for the matches of what is typed, and runs the one the user picks.
#pragma once

#include "search_service.h"

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace chromohm {

// A match as KRunner reads it, (sssida{sv}).
struct RemoteMatch {
    QString id;
    QString text;
    QString icon_name;
    int category_relevance = 0; // 100: what the query asks for; 30: maybe
    double relevance = 0;       // the order within the category
    QVariantMap properties;     // "subtext": the line under the text
};
using RemoteMatches = QList<RemoteMatch>;

// An action offered beside every match, (sss): id, text, icon name.
struct RemoteAction {
    QString id;
    QString text;
    QString icon_name;
};
using RemoteActions = QList<RemoteAction>;

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

class KRunnerRunner : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit KRunnerRunner(SearchService& service, QObject* parent = nullptr);

    // Registers the types of the interface's arguments with QtDBus; before the
    // object is exported.
    static void register_types();

public slots:
    // None: the one thing a match does is open the window, KRunner's default action.
    RemoteActions Actions();
    RemoteMatches Match(const QString& query);
    // Opens the window on the match; an unknown id does nothing.
    void Run(const QString& match_id, const QString& action_id);

private:
    SearchService& service_;
};

} // namespace chromohm

Q_DECLARE_METATYPE(chromohm::RemoteMatch)
Q_DECLARE_METATYPE(chromohm::RemoteAction)
