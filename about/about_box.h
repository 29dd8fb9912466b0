// The About box: the program's title, version and icon, links to the maker's
// web page and mail address, and a button that starts the system information
// viewer. There is at most one; AboutMe opens it or brings it to the front.
//
// The controls stand at fixed places, listed in one table (controls()) that a
// single factory loop builds from; tests walk the same table. The box owns
// nothing but its labels: the texts come from the build's settings, and the
// clicks hand over to the launchers.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <span>

// Opens the About box, or brings the open one to the front.
void AboutMe();

class AboutBox : public QDialog {
    Q_OBJECT

public:
    enum class Kind {
        Picture,
        Label,
        Title, // a label in the large bold font
        Link,
        Button,
    };
    struct Control {
        const char* name; // objectName
        Kind kind;
        QRect place;      // in the client area, at 96 dots per inch
        const char* text; // fixed text; nullptr where the load step fills it in
    };
    // Every control, in stacking order from the bottom.
    static std::span<const Control> controls();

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
