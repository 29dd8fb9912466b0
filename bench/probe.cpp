#include "bench/probe.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTabBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace probe {
namespace {

long long now_ns(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// A "Name:   123 kB" line of /proc/self/status.
long long status_kb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0)
            return std::stoll(line.substr(name.size() + 1));
    }
    return -1;
}

// Peak resident set size so far (the kernel's high-water mark), and what is resident
// now split into private memory (heap, pixel buffers) and pages of mapped files
// (mostly the code of the libraries).
void print_memory() {
    std::printf("vm_hwm_kb %lld\nrss_anon_kb %lld\nrss_file_kb %lld\n", status_kb("VmHWM"),
                status_kb("RssAnon"), status_kb("RssFile"));
}

// Context switches of every thread of the process so far: each is the process
// going to sleep or being put off the processor, so their count over an idle
// stretch is how often it woke.
long long context_switches() {
    long long total = 0;
    DIR* d = opendir("/proc/self/task");
    if (!d)
        return -1;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream status(std::string("/proc/self/task/") + e->d_name + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::stoll(line.substr(line.find(':') + 1));
        }
    }
    closedir(d);
    return total;
}

struct Options {
    bool idle = false;
    bool minimise = false;
    int settle_ms = 1000;
    int idle_ms = 10000;
    int tab = 0;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--mode=idle")
            o.idle = true;
        else if (a.rfind("--settle-ms=", 0) == 0)
            o.settle_ms = std::atoi(argv[i] + 12);
        else if (a.rfind("--idle-ms=", 0) == 0)
            o.idle_ms = std::atoi(argv[i] + 10);
        else if (a == "--minimise")
            o.minimise = true;
        else if (a.rfind("--tab=", 0) == 0)
            o.tab = std::atoi(argv[i] + 6);
    }
    return o;
}

// A widget's name for the report: its objectName, or the nearest named ancestor and
// its class when it has none.
std::string name_of(const QWidget* w) {
    if (!w->objectName().isEmpty())
        return w->objectName().toStdString();
    std::string name = std::string("<") + w->metaObject()->className() + ">";
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty())
            return p->objectName().toStdString() + "/" + name;
    }
    return name;
}

class Observer : public QObject {
public:
    Observer(const Options& options, QWidget* window) : options_(options), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            if (counting_ && watched != &end_timer_)
                ++timer_events_;
            return false;
        }
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != window_)
            return false;
        if (first_paint_ns_ == 0) {
            first_paint_ns_ = now_ns(CLOCK_MONOTONIC);
            // The whole first pass is painted within the event now being handled; a
            // zero timer fires once it has been flushed.
            QTimer::singleShot(0, this, [this] { first_frame(); });
        }
        if (counting_)
            count(widget, static_cast<QPaintEvent*>(event)->region());
        return false;
    }

private:
    void first_frame() {
        const long long frame_ns = now_ns(CLOCK_MONOTONIC);
        const long long cpu_ns = now_ns(CLOCK_PROCESS_CPUTIME_ID);
        std::printf("first_paint_ns %lld\nfirst_frame_ns %lld\nfirst_frame_cpu_ns %lld\n",
                    first_paint_ns_, frame_ns, cpu_ns);
        if (!options_.idle) {
            print_memory();
            done();
            return;
        }
        // The page to watch, chosen as a click on its tab would choose it; the settling
        // time absorbs the repaint.
        if (auto* tabs = window_->findChild<QWidget*>(QStringLiteral("SSTab1"))) {
            if (auto* bar = tabs->findChild<QTabBar*>()) {
                bar->setCurrentIndex(options_.tab);
                std::printf("tab_shown %d\ntab_count %d\n", bar->currentIndex(), bar->count());
            }
        }
        // Minimised as the window manager would (the state change reaches the
        // window even where no window manager runs).
        if (options_.minimise) {
            window_->showMinimized();
            std::printf("minimised %d\n", window_->isMinimized() ? 1 : 0);
        }
        std::fflush(stdout);
        end_timer_.setSingleShot(true);
        end_timer_.setTimerType(Qt::PreciseTimer);
        QTimer::singleShot(options_.settle_ms, Qt::PreciseTimer, this, [this] { start_idle(); });
    }

    void start_idle() {
        for (const char* name : {"walk1", "walk2"}) {
            if (auto* label = window_->findChild<QWidget*>(QString::fromLatin1(name)))
                marquee_ += QRect(label->mapTo(window_, QPoint(0, 0)), label->size());
        }
        counting_ = true;
        idle_wall0_ = now_ns(CLOCK_MONOTONIC);
        idle_cpu0_ = now_ns(CLOCK_PROCESS_CPUTIME_ID);
        switches0_ = context_switches();
        connect(&end_timer_, &QTimer::timeout, this, [this] { end_idle(); });
        end_timer_.start(options_.idle_ms);
    }

    void count(QWidget* widget, const QRegion& region) {
        Paints& p = paints_[name_of(widget)];
        ++p.count;
        const QRegion in_window = region.translated(widget->mapTo(window_, QPoint(0, 0)));
        const bool marquee_label = widget->objectName() == QLatin1String("walk1") ||
                                   widget->objectName() == QLatin1String("walk2");
        if (!marquee_label && !in_window.subtracted(marquee_).isEmpty())
            p.marquee_only = false;
    }

    void end_idle() {
        const long long cpu = now_ns(CLOCK_PROCESS_CPUTIME_ID) - idle_cpu0_;
        const long long wall = now_ns(CLOCK_MONOTONIC) - idle_wall0_;
        const long long switches = context_switches() - switches0_;
        counting_ = false;
        std::printf("idle_wall_ns %lld\nidle_cpu_ns %lld\n", wall, cpu);
        std::printf("idle_timer_events %lld\nidle_context_switches %lld\n", timer_events_,
                    switches);
        print_memory();
        for (const auto& [name, p] : paints_)
            std::printf("paint %s %d %d\n", name.c_str(), p.count, p.marquee_only ? 1 : 0);
        done();
    }

    // Everything is measured: end here, so that tearing the window down does not count
    // in what the probe costs under a profiler.
    [[noreturn]] static void done() {
        std::fflush(stdout);
        std::_Exit(0);
    }

    struct Paints {
        int count = 0;
        bool marquee_only = true;
    };

    Options options_;
    QWidget* window_;
    long long first_paint_ns_ = 0;
    bool counting_ = false;
    long long idle_wall0_ = 0, idle_cpu0_ = 0, switches0_ = 0;
    long long timer_events_ = 0; // timer events delivered while idle, the probe's own aside
    QTimer end_timer_;
    QRegion marquee_;
    std::map<std::string, Paints> paints_;
};

} // namespace

int run(int argc, char** argv, const std::function<std::unique_ptr<QWidget>()>& make_window) {
    const Options options = parse(argc, argv);
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window = make_window();
    Observer observer(options, window.get());
    app.installEventFilter(&observer);
    window->show();
    return app.exec();
}

} // namespace probe
