// The requests the About box and the Help menu hand to the desktop.
#pragma once

#include <QtGlobal>

class QWidget;

namespace platform {
class Registry;
class Programs;
} // namespace platform

// Hand the maker's web page, or a new mail to the maker, to the desktop's
// default programs. Failures are silent.
void OpenWebPage();
void OpenMailTo();

// Starts the system information viewer, or tells the user in a message box
// over `parent` that it is unavailable.
void StartSysInfo(QWidget* parent = nullptr);

// Where StartSysInfo looks for the viewer and how it starts it. A member left
// null means the system's own. Tests install their own and restore the old.
struct SysInfoBackends {
    platform::Registry* registry = nullptr;
    platform::Programs* programs = nullptr;
};
// Installs `backends` and gives back the ones they replace.
SysInfoBackends set_sysinfo_backends(SysInfoBackends backends);

// The message StartSysInfo shows when the viewer cannot be started, in English;
// it is shown translated in the context kLaunchersContext.
inline constexpr char kLaunchersContext[] = "Launchers";
//: Message when the system information viewer cannot be started (its title is the program's
//: name).
inline constexpr const char* kSysInfoUnavailable =
    QT_TRANSLATE_NOOP("Launchers", "System Information Is Unavailable At This Time");
