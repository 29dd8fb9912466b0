// photo_figures DIR [--half 0|1] [--dump] [--draw OUTDIR]: reads the labelled photos of DIR
// (values.csv) and prints the figures and confusions; with --half, only the photos
// of one half (every other photo of the list); with --dump, also each band's colour
// after the correction for the light, for fitting the looks of the band colours; with
// --draw, each photo with the outline and bands found drawn on it, into OUTDIR.
#include "colours.h"
#include "decode.h"
#include "figures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // drawing needs no display
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: photo_figures DIR [--half 0|1] [--dump]\n");
        return 2;
    }
    int half = -1;
    const int at = static_cast<int>(args.indexOf("--half"));
    if (at > 0 && at + 1 < args.size())
        half = args[at + 1].toInt();
    const bool dump = args.contains("--dump");
    const int draw_at = static_cast<int>(args.indexOf("--draw"));
    const QString draw = draw_at > 0 && draw_at + 1 < args.size() ? args[draw_at + 1] : QString();
    const auto photos = photo::labelled_photos(args[1]);
    photo::Figures figures;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (half >= 0 && static_cast<int>(i % 2) != half)
            continue;
        const photo::Reading reading = photo::read_file(photos[i].path);
        if (!draw.isEmpty()) {
            QImage image(photos[i].path);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::magenta, 1.5));
            QPolygonF outline;
            for (const photo::Point& p : reading.outline)
                outline << QPointF(p.x, p.y);
            painter.drawPolygon(outline);
            for (const photo::Band& b : reading.bands) {
                painter.setPen(QPen(b.confidence > 0.6 ? Qt::green : Qt::red, 1));
                painter.drawLine(QPointF(b.from.x, b.from.y), QPointF(b.to.x, b.to.y));
                painter.drawText(QPointF(b.to.x, b.to.y + 12),
                                 QString::fromStdString(photo::colour_name(b.colour)));
            }
            painter.end();
            image.save(draw + "/" + photos[i].path.section('/', -1));
        }
        photo::measure(photos[i], reading, figures);
        if (dump)
            std::printf("%s", photo::dump_bands(photos[i], reading).c_str());
    }
    std::printf("%s", photo::describe(figures).c_str());
    return 0;
}
