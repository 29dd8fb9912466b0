/*
 * Builds three windows of equal label size whose idle costs can be compared: a bare one, one with
 * timers and two stacked text labels, and one that repaints single glyph cells. The base
 * constructor creates label_, which both derived constructors then use as parent for what they
 * overlay. After that the work comes from timers: TickingBaselineWindow::sweep replaces a label's
 * text, while SweepCells::tick moves a position and marks areas dirty for paintEvent to redraw
 * later.
 */
#include "bench/baseline_window.h"

#include <QGlyphRun>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QTimer>
#include <utility>

// The credit line and its highlight in one opaque widget, its glyphs looked up once.
class SweepCells : public QWidget {
public:
    explicit SweepCells(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("walk2"));
        // Qt does not clear the background of a widget with this attribute, so paintEvent must
        // fill the whole exposed area before it draws any glyph.
        setAttribute(Qt::WA_OpaquePaintEvent);
        QFont credit(QStringLiteral("Liberation Mono"));
        credit.setPixelSize(11);
        credit.setBold(true);
        raw_ = QRawFont::fromFont(credit);
        glyphs_ = raw_.glyphIndexesForString(text_);
        cell_ = QFontMetricsF(credit).horizontalAdvance(QLatin1Char(' '));
        ascent_ = QFontMetricsF(credit).ascent();
        setGeometry(312, 400, 193, 17);
    }
    void tick() {
        const int left = pos_;
        // Positions 1 to 24 name a cell; 0 and 25 highlight none, so a full cycle takes 26 ticks.
        // Going from 25 to 0 marks only the area of cell 25.
        pos_ = pos_ > int(text_.size()) ? 0 : pos_ + 1;
        for (int cell : {left, pos_})
            if (cell > 0)
                update(QRectF((cell - 1) * cell_ - 1, 0, cell_ + 2, height()).toAlignedRect());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), palette().window());
        for (int i = 0; i < int(glyphs_.size()); ++i) {
            const qreal x = i * cell_;
            // The pixel of slack on either side also redraws neighbouring glyphs whose edges reach
            // into the area just filled.
            if (x > event->rect().right() + 1 || x + cell_ < event->rect().left() - 1)
                continue;
            QGlyphRun run;
            run.setRawFont(raw_);
            run.setGlyphIndexes({glyphs_[i]});
            run.setPositions({QPointF(x, ascent_)});
            p.setPen(i + 1 == pos_ ? Qt::red : Qt::blue);
            p.drawGlyphRun(QPointF(0, 0), run);
        }
    }

private:
    const QString text_ = QStringLiteral("@2026 Chromohm Craftsmen");
    QRawFont raw_;
    QList<quint32> glyphs_;
    qreal cell_ = 0, ascent_ = 0;
    int pos_ = 0;
};

BaselineWindow::BaselineWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("baseline"));
    setWindowTitle(QStringLiteral("Baseline"));
    auto* exit = menuBar()->addAction(QStringLiteral("&Exit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    label_ = new QLabel(QStringLiteral("Baseline"), this);
    label_->setObjectName(QStringLiteral("label"));
    setCentralWidget(label_);
    // Chromohm's client area below its menu bar.
    label_->setFixedSize(484, 420);
}

TickingBaselineWindow::TickingBaselineWindow(QWidget* parent) : BaselineWindow(parent) {
    setObjectName(QStringLiteral("ticking_baseline"));
    QFont credit(QStringLiteral("Liberation Mono"));
    credit.setPixelSize(11);
    credit.setBold(true);
    walk1_ = new QLabel(QStringLiteral("@2026 Chromohm Craftsmen"), label_);
    // Created after walk1_ under the same parent, so it is stacked above it and its red character
    // covers the blue one.
    walk2_ = new QLabel(label_);
    walk1_->setObjectName(QStringLiteral("walk1"));
    walk2_->setObjectName(QStringLiteral("walk2"));
    for (QLabel* l : {walk1_, walk2_}) {
        l->setFont(credit);
        l->setGeometry(312, 400, 193, 17);
    }
    for (auto [l, colour] : {std::pair{walk1_, Qt::blue}, std::pair{walk2_, Qt::red}}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }

    for (int interval : {200, 200, 250}) {
        auto* timer = new QTimer(this);
        timer->start(interval);
        if (interval == 250)
            connect(timer, &QTimer::timeout, this, &TickingBaselineWindow::sweep);
        else
            connect(timer, &QTimer::timeout, this, [] {});
    }
}

void TickingBaselineWindow::sweep() {
    const QString credit = walk1_->text();
    ++walk_pos_;
    const QString ch = credit.mid(walk_pos_ - 1, 1);
    // Leading spaces push the character to its column, which works because the font is monospaced:
    // at position 3 the text is two spaces and "0". At position 25 mid() yields nothing, so one
    // tick shows no red character before the count restarts.
    walk2_->setText(walk_pos_ > 1 ? QString(walk_pos_ - 1, ' ') + ch : ch);
    if (walk_pos_ > credit.size())
        walk_pos_ = 0;
}

SweepBaselineWindow::SweepBaselineWindow(QWidget* parent) : BaselineWindow(parent) {
    setObjectName(QStringLiteral("sweep_baseline"));
    cells_ = new SweepCells(label_);
    auto* timer = new QTimer(this);
    timer->start(250);
    connect(timer, &QTimer::timeout, this, [this] { cells_->tick(); });
}
