// Chromohm: translates between resistor colour bands and ohms. With arguments it
// answers on the command line (cli/), without a window; without, or with `open`,
// it starts the window.
#include "cli/command_line.h"
#include "icons/app_icon.h"
#include "main_window/main_window.h"
#include "translations.h"

#include <QApplication>
#include <cstdio>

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

int run_window(int argc, char** argv, const chromohm::cli::WindowRequest& request) {
    QApplication app(argc, argv);
    set_names();
    // The desktop entry, the icon and the metainfo share this id; the desktop
    // groups the window under the entry's icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHROMOHM_APP_ID));
    QApplication::setWindowIcon(chromohm_window_icon());
    // Before the window: its texts are translated as it is built.
    const chromohm::InstalledTranslation translation(chromohm::desktop_language());
    chromohm::MainWindow window;
    (void)request;
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc <= 1)
        return run_window(argc, argv, {});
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
    int no_arguments = 1;
    return run_window(no_arguments, argv, *request);
}
