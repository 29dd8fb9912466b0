#include "about/about_box.h"

#include "about/addresses.h"
#include "about/launchers.h"
#include "about/layout_font.h"
#include "about/link_label.h"
#include "about/readable_colour.h"
#include "bands/number_text.h"
#include "icons/app_icon.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr AboutBox::Control kControls[] = {
    {"picIcon", AboutBox::Kind::Picture, {16, 16, 36, 36}, nullptr},
    {"lblTitle", AboutBox::Kind::Title, {80, 8, 315, 24}, nullptr},
    {"lblVersion", AboutBox::Kind::Label, {80, 32, 259, 15}, nullptr},
    {"Label2", AboutBox::Kind::Label, {80, 64, 89, 17}, "Head On Over To "},
    {"Label1", AboutBox::Kind::Link, {80, 80, 201, 17}, nullptr},
    {"Label3",
     AboutBox::Kind::Label,
     {80, 96, 265, 33},
     "To check out my other projects, and  check for any updates that might of happened to "
     "this program."},
    {"Label7",
     AboutBox::Kind::Label,
     {80, 128, 273, 33},
     "If you really like this program, donations are of course accepted!!!"},
    // 16 pixels wider than it was drawn for MS Sans Serif, so that its two
    // lines stay two in the wider fonts of today's desktops.
    {"Label4",
     AboutBox::Kind::Label,
     {16, 176, 185, 33},
     "If you find any bugs or errors, in this program or have any questions"},
    {"cmdOK", AboutBox::Kind::Button, {283, 175, 84, 23}, "OK"},
    {"Label5", AboutBox::Kind::Label, {16, 208, 65, 17}, "Email Me At:"},
    {"Label6", AboutBox::Kind::Link, {80, 208, 145, 17}, nullptr},
    {"cmdSysInfo", AboutBox::Kind::Button, {284, 205, 83, 23}, "&System Info..."},
};

QPointer<AboutBox> open_box;

const QString kTitle = QStringLiteral(CHROMOHM_TITLE);

// MS Sans Serif 8.25 pt and 13.5 pt at 96 dots per inch, in a sans serif font
// the desktop has.
QFont sans_font(int pixel_size, bool bold) {
    QFont font = layout_sans_font(pixel_size);
    font.setBold(bold);
    return font;
}

QString version_text() {
    using bands::general_text;
    constexpr auto digits = bands::Precision::Double;
    return QStringLiteral("Version %1.%2.%3")
        .arg(QString::fromStdString(general_text(CHROMOHM_VERSION_MAJOR, digits)),
             QString::fromStdString(general_text(CHROMOHM_VERSION_MINOR, digits)),
             QString::fromStdString(general_text(CHROMOHM_VERSION_PATCH, digits)));
}

} // namespace

void AboutMe() {
    if (open_box) {
        if (open_box->isMinimized()) {
            open_box->showNormal();
        }
        open_box->raise();
        open_box->activateWindow();
        return;
    }
    open_box = new AboutBox;
    open_box->show();
}

std::span<const AboutBox::Control> AboutBox::controls() {
    return kControls;
}

AboutBox* AboutBox::instance() {
    return open_box.data();
}

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kClientSize);
    setSizeGripEnabled(false);
    setWindowIcon(chromohm_window_icon());

    // The client area and every label in the button-face colour, by role, so
    // that a scheme switched while the box is open reaches it too.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(sans_font(11, false));

    create_controls();
    load();
}

void AboutBox::create_controls() {
    QWidget* previous_in_tab_order = nullptr;
    for (const Control& control : kControls) {
        QWidget* widget = nullptr;
        switch (control.kind) {
        case Kind::Picture: {
            auto* picture = new QLabel(this);
            picture->setAlignment(Qt::AlignCenter);
            picture->setPixmap(windowIcon().pixmap(32, 32));
            widget = picture;
            break;
        }
        case Kind::Label:
        case Kind::Title: {
            auto* label = new QLabel(QString::fromLatin1(control.text), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            if (control.kind == Kind::Title) {
                label->setFont(sans_font(18, true));
                keep_text_readable(label, Qt::black);
            }
            widget = label;
            break;
        }
        case Kind::Link: {
            auto* link = new LinkLabel(this);
            link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = link;
            break;
        }
        case Kind::Button:
            widget = new QPushButton(QString::fromLatin1(control.text), this);
            break;
        }
        widget->setObjectName(QString::fromLatin1(control.name));
        widget->setGeometry(control.place);
        if (control.kind != Kind::Button) {
            widget->setBackgroundRole(QPalette::Button);
            widget->setForegroundRole(QPalette::WindowText);
            widget->setAutoFillBackground(true);
        }
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previous_in_tab_order) {
                setTabOrder(previous_in_tab_order, widget);
            }
            previous_in_tab_order = widget;
        }
    }

    auto* ok = findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &AboutBox::accept);
    connect(findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), &QPushButton::clicked, this,
            [this] { StartSysInfo(this); });
    connect(findChild<LinkLabel*>(QStringLiteral("Label1")), &LinkLabel::activated, this,
            [] { OpenWebPage(); });
    connect(findChild<LinkLabel*>(QStringLiteral("Label6")), &LinkLabel::activated, this,
            [] { OpenMailTo(); });
}

void AboutBox::load() {
    setWindowTitle(QStringLiteral("About ") + kTitle);
    findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(version_text());
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(kTitle);

    // The addresses are build settings: a longer one than the place was made
    // for widens its label rather than being cut off.
    const auto show_address = [this](const char* name, const std::string& address) {
        auto* link = findChild<LinkLabel*>(QString::fromLatin1(name));
        link->setText(QString::fromStdString(address));
        const int needed = link->fontMetrics().horizontalAdvance(link->text()) + 2;
        if (needed > link->width()) {
            link->resize(std::min(needed, width() - link->x()), link->height());
        }
    };
    show_address("Label1", platform::web_address());
    show_address("Label6", platform::mail_address());
}

void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // Line2: a thin separator under the version.
    painter.fillRect(QRect(QPoint(64, 48), QPoint(384, 48)), Qt::black);
    // Line1: an etched separator above the buttons, grey over white.
    painter.fillRect(QRect(QPoint(7, 168), QPoint(379, 169)), Qt::white);
    painter.fillRect(QRect(QPoint(7, 168), QPoint(379, 168)), QColor(128, 128, 128));
}
