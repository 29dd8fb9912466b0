// The search provider's time to answer, as a shell sees it: on the session bus this
// runs on (scripts/bench gives it one of its own that starts the build tree's
// provider), the first query (the bus starting the provider), then each query once
// started: GNOME Shell's GetInitialResultSet and GetResultMetas, KRunner's Match; then
// the queries that ask for parts (each target new, so that the provider searches
// again): the first of each series, which builds its tables, and the ones after it.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kService = QStringLiteral("org.chromohm.Chromohm.SearchProvider");
const QString kGnomePath = QStringLiteral("/org/chromohm/Chromohm/SearchProvider");
const QString kKRunnerPath = QStringLiteral("/org/chromohm/Chromohm/KRunner");

QDBusMessage call(const QString& path, const char* interface, const char* method,
                  const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        kService, path, QString::fromLatin1(interface), QString::fromLatin1(method));
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 30'000);
}

// One GNOME Shell query: the ids, then the texts of those shown.
bool gnome_query(const QStringList& terms) {
    const QDBusMessage ids =
        call(kGnomePath, "org.gnome.Shell.SearchProvider2", "GetInitialResultSet", {terms});
    if (ids.type() != QDBusMessage::ReplyMessage)
        return false;
    return call(kGnomePath, "org.gnome.Shell.SearchProvider2", "GetResultMetas",
                {ids.arguments().value(0).toStringList()})
               .type() == QDBusMessage::ReplyMessage;
}

bool krunner_query(const QStringList& terms) {
    return call(kKRunnerPath, "org.kde.krunner1", "Match", {terms.join(u' ')}).type() ==
           QDBusMessage::ReplyMessage;
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::size_t(q * double(ms.size() - 1))]; };
    std::printf("  %-34s median %.3f ms, 99th percentile %.3f ms, max %.3f ms (%zu queries)\n",
                what, at(0.5), at(0.99), ms.back(), ms.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "search_provider_bench: no session bus\n");
        return 1;
    }
    const std::vector<QStringList> queries{
        {"4k7"},
        {"4.7", "kΩ"},
        {"4700"},
        {"2.2meg"},
        {"R47"},
        {"yellow", "violet", "red", "gold"},
        {"brown", "black", "black", "red", "brown"},
        {"gold", "red", "violet", "yellow"},
        {"2023", "tax", "return"},
        {"firefox"},
    };
    QElapsedTimer timer;
    timer.start();
    if (!gnome_query(queries[0])) {
        std::fprintf(stderr, "search_provider_bench: the provider does not answer\n");
        return 1;
    }
    std::printf("  %-34s %.3f ms\n", "first query, the bus starting it",
                double(timer.nsecsElapsed()) / 1e6);

    std::vector<double> gnome, krunner;
    for (int round = 0; round < 100; ++round) {
        for (const QStringList& terms : queries) {
            timer.restart();
            if (!gnome_query(terms))
                return 1;
            gnome.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            if (!krunner_query(terms))
                return 1;
            krunner.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    report("GNOME Shell (result set + metas)", gnome);
    report("KRunner (Match)", krunner);

    for (const char* series : {"E3", "E6", "E12", "E24", "E48", "E96", "E192"}) {
        timer.restart();
        if (!gnome_query({"combine", "1k234", "from", series}))
            return 1;
        std::printf("  %-34s %.3f ms\n",
                    qPrintable(QStringLiteral("parts, first of %1").arg(series)),
                    double(timer.nsecsElapsed()) / 1e6);
    }
    std::vector<double> parts, dividers;
    for (int i = 0; i < 300; ++i) {
        timer.restart();
        if (!gnome_query({"combine", QString::number(1000 + 7 * i), "from", "E24"}))
            return 1;
        parts.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        if (!krunner_query({QStringLiteral("%1V").arg(5 + 0.01 * i), "to", "3.3V"}))
            return 1;
        dividers.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    report("parts, E24 (result set + metas)", parts);
    report("divider, E24 (Match)", dividers);
    return 0;
}
