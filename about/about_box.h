// The About box: the program's title, version and icon, links to the maker's
// web page and mail address, and a button that starts the system information
// viewer. There is at most one; AboutMe opens it or brings it to the front.
//
// The controls stand at fixed places, listed in one table of ControlRow rows
// (controls()) that the pages' control factory builds, with what a screen
// reader says of each; tests walk the same table. The box owns nothing but its
// labels: the texts come from the build's settings, and the clicks hand over to
// the launchers.
#pragma once

#include "ui/controls.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <span>

namespace chromohm {

// Opens the About box, or brings the open one to the front.
void AboutMe();

class AboutBox : public QDialog {
    Q_OBJECT

public:
    // Every control, in stacking order from the bottom; an empty text is filled
    // in by the load step.
    static std::span<const ControlRow> controls();

    // The open About box, or nullptr.
    static AboutBox* instance();

    explicit AboutBox(QWidget* parent = nullptr);

    static constexpr QSize kClientSize{382, 237};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void create_controls();
    void load();
};

} // namespace chromohm
