// Chromohm: translates between resistor colour bands and ohms. With arguments it
// answers on the command line (cli/) with QtCore alone; without, or with `open`, it
// loads the window module (window_module.h) and starts the window.
#include "app/window_module.h"
#include "cli/command_line.h"
#include "translations/translations.h"

#include <QCoreApplication>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

void set_names() {
    QCoreApplication::setApplicationName(QStringLiteral(CHROMOHM_TITLE));
    QCoreApplication::setApplicationVersion(QStringLiteral(CHROMOHM_VERSION));
}

// Writes text to the stream; false when it could not be written whole.
bool write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) ==
               std::size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

// The window module, found from where this program lies (not from the environment
// or a search path): CHROMOHM_WINDOW_MODULE is its path relative to the program's
// directory, the same in the build tree and in every installed prefix.
chromohm::WindowMain* load_window_module(std::string& error) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        error = "cannot find the program's own file";
        return nullptr;
    }
    std::string path(self, std::size_t(n));
    path = path.substr(0, path.rfind('/') + 1) + CHROMOHM_WINDOW_MODULE;
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        error = dlerror();
        return nullptr;
    }
    auto* window_main =
        reinterpret_cast<chromohm::WindowMain*>(dlsym(module, chromohm::kWindowMainSymbol));
    if (!window_main)
        error = dlerror();
    return window_main;
}

// Whether Qt may find a display to show the window on: a platform chosen, an X
// display, a Wayland display, or a Wayland session (whose display has its default
// name). Without any, making the window's application would abort the program.
bool display_given() {
    const auto given = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return given("QT_QPA_PLATFORM") || given("DISPLAY") || given("WAYLAND_DISPLAY") ||
           (session && std::string_view(session) == "wayland");
}

int run_window(char* program, const chromohm::cli::WindowRequest& request) {
    if (!display_given()) {
        std::fprintf(stderr, "chromohm: no display to show the window on (neither DISPLAY "
                             "nor WAYLAND_DISPLAY is set)\n");
        return chromohm::cli::kUnreadable;
    }
    std::string error;
    chromohm::WindowMain* window_main = load_window_module(error);
    if (!window_main) {
        std::fprintf(stderr, "chromohm: cannot load the window: %s\n", error.c_str());
        return chromohm::cli::kUnreadable;
    }
    // The window's application sees no arguments: they were the command line's.
    int argc = 1;
    char* argv[] = {program, nullptr};
    std::optional<chromohm::InstalledTranslation> translation;
    return window_main(argc, argv, request, [&] {
        set_names();
        // Before the window: its texts are translated as it is built.
        translation.emplace(chromohm::desktop_language());
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc <= 1)
        return run_window(argv[0], {});
    std::optional<chromohm::cli::WindowRequest> request;
    {
        // No platform plugin, no display: the command line needs QtCore alone.
        QCoreApplication app(argc, argv);
        set_names();
        const chromohm::InstalledTranslation translation(chromohm::desktop_language());
        const chromohm::cli::Reply reply =
            chromohm::cli::answer(chromohm::cli::decode_arguments(argc, argv));
        if (!reply.window) {
            const bool written = write(stdout, reply.out);
            write(stderr, reply.err);
            return written ? reply.status : chromohm::cli::kUnreadable;
        }
        request = reply.window;
    }
    return run_window(argv[0], *request);
}
