// The search provider as GNOME Shell and KRunner call it: on a session bus of its
// own (bus_test.sh), started by the bus from its service file, found through the
// files the shells read (the .ini, the KRunner .desktop), called through QtDBus
// with the argument types the shells send, and its replies checked to the
// signature. Its results open a recorder in place of the window.
#include "testing/expect_eventually.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The value of a key in the group of a .ini or .desktop file; empty where missing.
QString file_value(const char* path, const QString& group, const QString& key) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    QString current;
    // Reads line by line and returns the first match. Lines before any header belong to the empty
    // group. The key must match exactly, so "Name[de]" is not taken for "Name", and a blank before
    // the "=" prevents a match.
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // The header without its brackets: "[Desktop Entry]" has 15 characters, and the 13 from
        // index 1 are the group's name.
        if (line.startsWith(u'[') && line.endsWith(u']'))
            current = line.mid(1, line.size() - 2);
        else if (current == group && line.section(u'=', 0, 0) == key)
            return line.section(u'=', 1);
    }
    return {};
}

// Where a call goes. The bus name and path come from the installed descriptions the shells read,
// so a wrong entry there makes the calls fail; only the interface is fixed here.
struct Endpoint {
    QString service;
    QString path;
    QString interface;
};

Endpoint gnome() {
    const QString group = QStringLiteral("Shell Search Provider");
    return {file_value(CHROMOHM_GNOME_INI, group, QStringLiteral("BusName")),
            file_value(CHROMOHM_GNOME_INI, group, QStringLiteral("ObjectPath")),
            QStringLiteral("org.gnome.Shell.SearchProvider2")};
}

Endpoint krunner() {
    const QString group = QStringLiteral("Desktop Entry");
    return {
        file_value(CHROMOHM_KRUNNER_PLUGIN, group, QStringLiteral("X-Plasma-DBusRunner-Service")),
        file_value(CHROMOHM_KRUNNER_PLUGIN, group, QStringLiteral("X-Plasma-DBusRunner-Path")),
        QStringLiteral("org.kde.krunner1")};
}

// Calls a method and blocks for its reply, for at most 10 s, which has to cover the bus starting
// the provider when it is not running. A failure comes back as an error message rather than
// stopping the test, so callers check the reply's type or signature before its arguments.
QDBusMessage call(const Endpoint& at, const char* method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(at.service, at.path, at.interface,
                                                          QString::fromLatin1(method));
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10'000);
}

// Asks the bus itself who owns the name. This neither starts the provider nor counts as a call to
// it, so polling does not put off its quitting.
bool running(const QString& service) {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value();
}

// The windows the results opened: the recorder's lines, each the arguments of one
// start, tab-separated.
QStringList opened() {
    QFile log(qEnvironmentVariable("CHROMOHM_TEST_OPEN_LOG"));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Empty lines are dropped, so a start without arguments leaves no entry here; such a start
    // shows only in the log's existence.
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

class Provider : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so no test goes on without
        // a bus.
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
            << "no session bus: run through bus_test.sh";
        // Each test begins without a log, since the tests compare the whole list of starts. The
        // provider itself may still be running from the test before.
        QFile::remove(qEnvironmentVariable("CHROMOHM_TEST_OPEN_LOG"));
    }
};

TEST_F(Provider, IsFoundThroughTheShellsFiles) {
    EXPECT_EQ(file_value(CHROMOHM_GNOME_INI, QStringLiteral("Shell Search Provider"),
                         QStringLiteral("DesktopId")),
              QStringLiteral(CHROMOHM_APP_ID ".desktop"));
    EXPECT_EQ(file_value(CHROMOHM_GNOME_INI, QStringLiteral("Shell Search Provider"),
                         QStringLiteral("Version")),
              u"2");
    EXPECT_EQ(file_value(CHROMOHM_KRUNNER_PLUGIN, QStringLiteral("Desktop Entry"),
                         QStringLiteral("X-Plasma-API")),
              u"DBus");
    EXPECT_FALSE(gnome().service.isEmpty());
    EXPECT_FALSE(gnome().path.isEmpty());
    // One process exports both objects under a single bus name, so the two files have to agree on
    // it.
    EXPECT_EQ(krunner().service, gnome().service);
    EXPECT_FALSE(krunner().path.isEmpty());
}

// Started by the bus on the first call, it quits a while after the last one (2 s
// on this bus; a minute installed).
TEST_F(Provider, IsStartedOnDemandAndQuitsWhenIdle) {
    const QString service = gnome().service;
    // A provider left from an earlier test must be gone first; otherwise the call below would not
    // show that the bus starts one.
    EXPECT_EVENTUALLY(!running(service));
    const QDBusMessage reply = call(gnome(), "GetInitialResultSet", {QStringList{"4k7"}});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_TRUE(running(service));
    EXPECT_EVENTUALLY(!running(service));
}

TEST_F(Provider, GivesGnomeShellResultsAndRefinesThem) {
    QDBusMessage reply = call(gnome(), "GetInitialResultSet", {QStringList{"4k7"}});
    ASSERT_EQ(reply.signature(), u"as") << reply.errorMessage().toStdString();
    const QStringList ids = reply.arguments().value(0).toStringList();
    // An id holds the kind, the number of bands and the query, which is enough to find the result
    // again in a later call.
    EXPECT_EQ(ids, QStringList({"value:4:4k7", "value:5:4k7"}));

    reply = call(gnome(), "GetSubsearchResultSet", {ids, QStringList{"4k75"}});
    ASSERT_EQ(reply.signature(), u"as") << reply.errorMessage().toStdString();
    // The three digits of 4.75 do not fit a 4-band code, which has two, so only the 5-band result
    // is left after refining.
    EXPECT_EQ(reply.arguments().value(0).toStringList(), QStringList({"value:5:4k75"}));

    // Terms as the shell splits them.
    reply = call(gnome(), "GetInitialResultSet", {QStringList{"yellow", "violet", "red", "gold"}});
    EXPECT_EQ(reply.arguments().value(0).toStringList(),
              QStringList({"bands:yellow violet red gold"}));
    reply = call(gnome(), "GetInitialResultSet", {QStringList{"2023", "tax", "return"}});
    // A query that is not understood still gets a proper reply with an empty list, not an error.
    ASSERT_EQ(reply.signature(), u"as");
    EXPECT_EQ(reply.arguments().value(0).toStringList(), QStringList());
}

TEST_F(Provider, DescribesGnomeShellResultsWithTheProgramsIcon) {
    // No search comes first in this test: the ids alone must be enough. The second is well formed
    // but stands for no result.
    const QDBusMessage reply =
        call(gnome(), "GetResultMetas",
             {QStringList{"value:4:4k7", "value:4:4k75", "bands:yellow violet red gold"}});
    ASSERT_EQ(reply.signature(), u"aa{sv}") << reply.errorMessage().toStdString();
    QList<QVariantMap> metas;
    // QtDBus leaves an array of maps undecoded in the variant, as a QDBusArgument, and it is read
    // out here.
    reply.arguments().value(0).value<QDBusArgument>() >> metas;
    ASSERT_EQ(metas.size(), 2); // no 4-band code of 4.75 kΩ
    // Takes a position in the reply, not in the request: with the second id left out, index 1 is
    // the third id asked for.
    const auto text = [&](int i, const char* key) {
        return metas[i].value(QString::fromLatin1(key)).toString();
    };
    EXPECT_EQ(text(0, "id"), u"value:4:4k7");
    EXPECT_EQ(text(0, "name"), u"yellow, violet, red, gold");
    EXPECT_EQ(text(0, "description"), u"4-band code of 4.7 kΩ ±5 %");
    EXPECT_EQ(text(0, "clipboardText"), u"yellow, violet, red, gold");
    EXPECT_EQ(text(1, "id"), u"bands:yellow violet red gold");
    EXPECT_EQ(text(1, "name"), u"4.7 kΩ ±5 %");
    EXPECT_EQ(text(1, "description"), u"yellow, violet, red, gold");
    EXPECT_EQ(text(1, "clipboardText"), u"4.7 kΩ ±5 %");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(text(i, "gicon"), QStringLiteral(CHROMOHM_APP_ID));
}

TEST_F(Provider, OpensTheWindowOnAGnomeShellResult) {
    // The 0u matters: it travels as the unsigned type of the slot's timestamp, while a plain 0
    // would be a signed integer and not fit the method's signature.
    EXPECT_EQ(call(gnome(), "ActivateResult", {"value:4:4k7", QStringList{"4k7"}, 0u}).type(),
              QDBusMessage::ReplyMessage);
    // The opened program is a process of its own, so its line may appear after the reply has
    // arrived; hence the wait.
    EXPECT_EVENTUALLY_EQ(opened(), QStringList({"open\t--\t4k7"}));
    // A result the provider never gave starts nothing.
    const QDBusMessage forged =
        call(gnome(), "ActivateResult", {"value:4:-rf /", QStringList{}, 0u});
    EXPECT_EQ(forged.errorName(), u"org.freedesktop.DBus.Error.InvalidArgs");
    call(gnome(), "ActivateResult",
         {"reversed:gold red violet yellow", QStringList{"gold red violet yellow"}, 0u});
    // The log grows within a test, so a list of exactly these two lines also shows that the
    // refused id started nothing. The bands of the second come in reading order, the reverse of
    // the typed one.
    EXPECT_EVENTUALLY_EQ(opened(),
                         QStringList({"open\t--\t4k7", "open\t--\tyellow\tviolet\tred\tgold"}));
}

// Parts for a resistance: results, metas and the Combinations window on the target,
// the typed text after "--" and every option the provider's own.
TEST_F(Provider, AnswersWithCombinationsAndOpensTheirWindow) {
    QDBusMessage reply =
        call(gnome(), "GetInitialResultSet", {QStringList{"1k234", "from", "E24"}});
    ASSERT_EQ(reply.signature(), u"as") << reply.errorMessage().toStdString();
    const QStringList ids = reply.arguments().value(0).toStringList();
    // A count of parts is listed only where its best network is nearer than those of fewer parts,
    // so there need not be an id for four.
    EXPECT_EQ(ids, QStringList({"combine:1:1k234 from E24", "combine:2:1k234 from E24",
                                "combine:3:1k234 from E24"}));
    reply = call(gnome(), "GetResultMetas", {ids.mid(1, 1)});
    ASSERT_EQ(reply.signature(), u"aa{sv}") << reply.errorMessage().toStdString();
    QList<QVariantMap> metas;
    reply.arguments().value(0).value<QDBusArgument>() >> metas;
    ASSERT_EQ(metas.size(), 1);
    // 1300 · 24000 / 25300 is about 1233.2 Ω, which is 0.8 Ω below 1234 Ω, or −0.0647 %.
    EXPECT_EQ(metas[0].value("name").toString(), u"1.3 kΩ ∥ 24 kΩ (−0.0647 %)");
    EXPECT_EQ(metas[0].value("description").toString(),
              u"2 parts from E24 for 1.234 kΩ: 1.2332 kΩ");
    EXPECT_EQ(metas[0].value("clipboardText").toString(), u"1.3 kΩ ∥ 24 kΩ");
    call(gnome(), "ActivateResult", {ids[1], QStringList{"1k234", "from", "E24"}, 0u});
    // Only the resistance is passed on as typed: the series has become an option and "from" is
    // gone. The number of parts is not passed, so each of the three ids would open the same
    // window.
    EXPECT_EVENTUALLY_EQ(
        opened(), QStringList({"open\t--combinations\t--series\tE24\t--range\t1-10M\t--\t1k234"}));
}

TEST_F(Provider, LaunchesTheSearchInTheWindow) {
    call(gnome(), "LaunchSearch", {QStringList{"Brown", "black", "black", "red", "brown"}, 0u});
    // The window gets the colours in lower case although the first was typed "Brown".
    EXPECT_EVENTUALLY_EQ(opened(), QStringList({"open\t--\tbrown\tblack\tblack\tred\tbrown"}));
    // Nothing to show: the window alone.
    QFile::remove(qEnvironmentVariable("CHROMOHM_TEST_OPEN_LOG"));
    call(gnome(), "LaunchSearch", {QStringList{"nothing", "here"}, 0u});
    // The file's existence is the sign that the program was started. It has to be checked before
    // the empty list below, which would look the same if nothing had started.
    EXPECT_EVENTUALLY(QFile::exists(qEnvironmentVariable("CHROMOHM_TEST_OPEN_LOG")));
    EXPECT_EQ(opened(), QStringList());
}

// A match as this test reads it, declared apart from the provider's RemoteMatch: a change to the
// provider's layout then fails here instead of being followed on both sides.
struct Match {
    QString id, text, icon;
    int category_relevance = 0;
    double relevance = 0;
    QVariantMap properties;
};

std::vector<Match> matches(const QString& query) {
    const QDBusMessage reply = call(krunner(), "Match", {query});
    // A function that returns a value cannot use ASSERT, so the failure is recorded here and the
    // check below returns before a reply of another shape is decoded.
    EXPECT_EQ(reply.signature(), u"a(sssida{sv})") << reply.errorMessage().toStdString();
    std::vector<Match> out;
    if (reply.signature() != u"a(sssida{sv})")
        return out;
    // The const is needed: QDBusArgument overloads beginStructure() on it, and the non-const form
    // begins writing instead of reading.
    const QDBusArgument argument = reply.arguments().value(0).value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        Match match;
        argument.beginStructure();
        // The reads follow the signature, sssida{sv}, one for one; each takes the next value from
        // the message, so they cannot be reordered.
        argument >> match.id >> match.text >> match.icon >> match.category_relevance >>
            match.relevance >> match.properties;
        argument.endStructure();
        out.push_back(match);
    }
    argument.endArray();
    return out;
}

TEST_F(Provider, GivesKRunnerMatchesWithTheProgramsIcon) {
    std::vector<Match> found = matches(QStringLiteral("4k7"));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].id, u"value:4:4k7");
    EXPECT_EQ(found[0].text, u"yellow, violet, red, gold");
    EXPECT_EQ(found[0].properties.value(QStringLiteral("subtext")).toString(),
              u"4-band code of 4.7 kΩ ±5 %");
    EXPECT_EQ(found[1].text, u"yellow, violet, black, brown, gold");
    for (const Match& match : found) {
        EXPECT_EQ(match.icon, QStringLiteral(CHROMOHM_APP_ID));
        EXPECT_EQ(match.category_relevance, 100);
    }
    // The first two places get 1.0 and 0.9, which keeps the 4-band code ahead of the 5-band one.
    EXPECT_GT(found[0].relevance, found[1].relevance);

    // A bare number may be meant as something else: a possible match.
    found = matches(QStringLiteral("4700"));
    ASSERT_EQ(found.size(), 2u);
    // The same value as 4k7 and again two results; only the missing unit letter lowers the
    // category from 100 to 30.
    EXPECT_EQ(found[0].category_relevance, 30);

    found = matches(QStringLiteral("gold red violet yellow"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, u"4.7 kΩ ±5 %");
    EXPECT_EQ(found[0].properties.value(QStringLiteral("subtext")).toString(),
              u"Read from the other end: yellow, violet, red, gold");
    // The helper has checked the signature by now, so this is a valid empty array and not a failed
    // call.
    EXPECT_TRUE(matches(QStringLiteral("hello world")).empty());
}

TEST_F(Provider, RunsKRunnerMatchesAndOffersNoOtherActions) {
    const QDBusMessage actions = call(krunner(), "Actions");
    // An empty array still carries its element type, so the signature can be checked although no
    // action is offered.
    ASSERT_EQ(actions.signature(), u"a(sss)") << actions.errorMessage().toStdString();
    // An unknown id is ignored without an error. The call blocks until answered and precedes the
    // valid one, and the single line expected below shows that it opened nothing.
    call(krunner(), "Run", {"forged", ""});
    call(krunner(), "Run", {"bands:brown black black red brown", ""});
    EXPECT_EVENTUALLY_EQ(opened(), QStringList({"open\t--\tbrown\tblack\tblack\tred\tbrown"}));
}

// A voltage divider: its matches, and the Combinations window on its voltages.
TEST_F(Provider, RunsKRunnerDividerMatches) {
    const std::vector<Match> found = matches(QStringLiteral("12V to 3.3V"));
    ASSERT_EQ(found.size(), 2u);
    // 12 V · 910 / (2400 + 910) is about 3.29909 V, which is 0.02746 % below the 3.3 V asked for.
    EXPECT_EQ(found[0].text, u"R1 2.4 kΩ, R2 910 Ω (−0.02746 %)");
    EXPECT_EQ(found[0].properties.value(QStringLiteral("subtext")).toString(),
              u"Divider of 2 E24 parts, 12 V to 3.3 V: 3.29909 V");
    EXPECT_EQ(found[0].category_relevance, 100);
    // The second match has three or four parts, yet the window's options hold only the voltages,
    // series and range. The unit is cut from "12V" because the options take plain numbers, and
    // nothing follows "--" as a divider has no target resistance.
    call(krunner(), "Run", {found[1].id, ""});
    EXPECT_EVENTUALLY_EQ(opened(), QStringList({"open\t--combinations\t--series\tE24\t--range\t1-"
                                                "10M\t--vin=12\t--vout=3.3\t--"}));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Created after GoogleTest has taken its own flags out of argv, and before any test uses the
    // session bus, since QtDBus needs an application object.
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<QList<QVariantMap>>();
    return RUN_ALL_TESTS();
}
