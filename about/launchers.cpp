/*
 * Passes web, mail and system information requests to the operating system, through platform calls
 * on Windows and through Qt elsewhere. StartSysInfo picks a registry and a program starter, leaves
 * the search and the start to the platform function of the same name, and reports only failure.
 * The picked pair is shared state that set_sysinfo_backends swaps.
 */
#include "about/launchers.h"

#include "about/addresses.h"
#include "about/qt_programs.h"
#include "about/system_platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace {

SysInfoBackends installed_backends;

platform::Programs& system_programs() {
#ifdef _WIN32
    return platform::system_programs();
#else
    static QtPrograms programs;
    return programs;
#endif
}

} // namespace

void OpenWebPage() {
#ifdef _WIN32
    platform::shell_open_web_page();
#else
    QDesktopServices::openUrl(QUrl(QString::fromStdString(platform::web_address())));
#endif
}

void OpenMailTo() {
#ifdef _WIN32
    platform::shell_open_mail_to();
#else
    QDesktopServices::openUrl(QUrl(QString::fromStdString(platform::mail_to_address())));
#endif
}

void StartSysInfo(QWidget* parent) {
    // Each half falls back on its own, so one can be replaced while the other stays the system's.
    platform::Registry& registry =
        installed_backends.registry ? *installed_backends.registry : platform::system_registry();
    platform::Programs& programs =
        installed_backends.programs ? *installed_backends.programs : system_programs();
    if (platform::StartSysInfo(registry, programs) == platform::SysInfoOutcome::Started) {
        return;
    }
    QMessageBox message(QMessageBox::NoIcon, QStringLiteral(CHROMOHM_TITLE),
                        QCoreApplication::translate(kLaunchersContext, kSysInfoUnavailable),
                        QMessageBox::Ok, parent);
    message.setObjectName(QStringLiteral("sysInfoUnavailable"));
    message.exec();
}

// Only pointers are kept, so the objects must outlive their time as backends.
SysInfoBackends set_sysinfo_backends(SysInfoBackends backends) {
    const SysInfoBackends previous = installed_backends;
    installed_backends = backends;
    return previous;
}

bool QtPrograms::start(const std::string& path) {
    // The path is the program name as a whole, with an empty argument list, so blanks do not split
    // it.
    return QProcess::startDetached(QFile::decodeName(path.c_str()), {});
}

bool QtPrograms::file_exists(const std::string& path) {
    return QFileInfo(QFile::decodeName(path.c_str())).isFile();
}
