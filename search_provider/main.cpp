// chromohm-search-provider: answers the desktop's search (GNOME Shell, KRunner) over
// the session bus. The bus starts it on the first search; it quits after a minute
// without a call.
#include "gnome_search_provider.h"
#include "krunner_runner.h"
#include "search_service.h"
#include "translations/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <cstdio>
#include <optional>

namespace {

// The option's value as a whole number above zero; none, said on standard error, when
// it is not one.
std::optional<int> whole_above_zero(const QCommandLineParser& parser,
                                    const QCommandLineOption& option) {
    bool read = false;
    const int value = parser.value(option).toInt(&read);
    if (read && value > 0)
        return value;
    std::fprintf(stderr, "chromohm-search-provider: --%s takes a whole number of %s above 0\n",
                 qPrintable(option.names().first()), qPrintable(option.valueName()));
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("chromohm-search-provider"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CHROMOHM_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Answers the desktop's search for Chromohm; the session bus starts it."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption open_with(
        QStringLiteral("open-with"),
        QStringLiteral("The program a result opens (default: the installed chromohm)."),
        QStringLiteral("program"));
    const QCommandLineOption quit_after(QStringLiteral("quit-after"),
                                        QStringLiteral("Seconds without a call before quitting."),
                                        QStringLiteral("seconds"), QStringLiteral("60"));
    const QCommandLineOption budget(
        QStringLiteral("search-budget"),
        QStringLiteral("Milliseconds a search for parts may run (default: 30)."),
        QStringLiteral("milliseconds"), QString::number(chromohm::kSearchBudget.count()));
    parser.addOptions({open_with, quit_after, budget});
    parser.process(app);
    const std::optional<int> seconds = whole_above_zero(parser, quit_after);
    const std::optional<int> budget_ms = whole_above_zero(parser, budget);
    if (!seconds || !budget_ms)
        return 2;
    // Installed, the program lies at the same place relative to this one wherever
    // the prefix is.
    const QString program =
        parser.isSet(open_with)
            ? parser.value(open_with)
            : QDir::cleanPath(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/" CHROMOHM_PROGRAM_FROM_PROVIDER));

    const chromohm::InstalledTranslation translation(chromohm::desktop_language());

    chromohm::SearchService service(program, std::chrono::seconds(*seconds),
                                    std::chrono::milliseconds(*budget_ms));
    chromohm::GnomeSearchProvider::register_types();
    chromohm::KRunnerRunner::register_types();
    chromohm::GnomeSearchProvider gnome(service);
    chromohm::KRunnerRunner krunner(service);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "chromohm-search-provider: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    // The session ends, or the bus goes: nothing is left to answer.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), &app,
                SLOT(quit()));
    // The objects first, then the name: a call that started the provider is
    // delivered once the name is taken.
    if (!bus.registerObject(QStringLiteral(CHROMOHM_GNOME_SEARCH_PATH), &gnome,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerObject(QStringLiteral(CHROMOHM_KRUNNER_PATH), &krunner,
                            QDBusConnection::ExportAllSlots)) {
        std::fprintf(stderr, "chromohm-search-provider: cannot export the search objects\n");
        return 1;
    }
    if (!bus.registerService(QStringLiteral(CHROMOHM_SEARCH_BUS_NAME))) {
        std::fprintf(stderr, "chromohm-search-provider: cannot take the name %s: %s\n",
                     CHROMOHM_SEARCH_BUS_NAME, qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
