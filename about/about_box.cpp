#include "about/about_box.h"

#include "about/addresses.h"
#include "about/launchers.h"
#include "bands/number_text.h"
#include "icons/app_icon.h"
#include "ui/link_label.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace chromohm {

namespace {

// Every label wraps, as the box was drawn for.
const ControlRow kControls[] = {
    picture("picIcon", {16, 16, 36, 36})
        .said(
            //: Spoken name of the program's icon in the About box.
            QT_TRANSLATE_NOOP("chromohm::AboutBox", "Chromohm icon")),
    label("lblTitle", {80, 8, 315, 24}, "", WordWrap, FontKind::Title, kBlack),
    label("lblVersion", {80, 32, 259, 15}, "", WordWrap),
    label("Label2", {80, 64, 89, 17},
          //: Line above the web address: one line of 89 px (the address follows below).
          QT_TRANSLATE_NOOP("chromohm::AboutBox", "Head On Over To "), WordWrap),
    link("Label1", {80, 80, 201, 17})
        .said("",
              //: Spoken description of the web address link.
              QT_TRANSLATE_NOOP("chromohm::AboutBox", "Opens the web page")),
    label("Label3", {80, 96, 265, 33},
          //: Under the web address: two lines of 265 px at most.
          QT_TRANSLATE_NOOP("chromohm::AboutBox",
                            "To check out my other projects, and  check for any updates "
                            "that might of happened to this program."),
          WordWrap),
    label("Label7", {80, 128, 273, 33},
          //: Two lines of 273 px at most.
          QT_TRANSLATE_NOOP("chromohm::AboutBox",
                            "If you really like this program, donations are of course accepted!!!"),
          WordWrap),
    // 16 pixels wider than it was drawn for MS Sans Serif, so that its two
    // lines stay two in the wider fonts of today's desktops.
    label(
        "Label4", {16, 176, 185, 33},
        //: Above "Email Me At:" and the mail address: two lines of 185 px at most.
        QT_TRANSLATE_NOOP("chromohm::AboutBox",
                          "If you find any bugs or errors, in this program or have any questions"),
        WordWrap),
    button("cmdOK", {283, 175, 84, 23},
           //: The button that closes the About box: 84 px wide.
           QT_TRANSLATE_NOOP("chromohm::AboutBox", "OK"), DefaultButton),
    label("Label5", {16, 208, 65, 17},
          //: Left of the mail address, which starts at 64 px from this text's start: one line.
          QT_TRANSLATE_NOOP("chromohm::AboutBox", "Email Me At:"), WordWrap),
    link("Label6", {80, 208, 145, 17})
        .said("",
              //: Spoken description of the mail address link.
              QT_TRANSLATE_NOOP("chromohm::AboutBox", "Starts a mail")),
    button("cmdSysInfo", {284, 205, 83, 23},
           //: Button that starts the system information viewer: 83 px wide; & marks the Alt key's
           //: letter.
           QT_TRANSLATE_NOOP("chromohm::AboutBox", "&System Info...")),
};

QPointer<AboutBox> open_box;

const QString kTitle = QStringLiteral(CHROMOHM_TITLE);

QString version_text() {
    using bands::general_text;
    constexpr auto digits = bands::Precision::Double;
    //: The program's version under its title: the three numbers stay as they are.
    return QCoreApplication::translate("chromohm::AboutBox", "Version %1.%2.%3")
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

std::span<const ControlRow> AboutBox::controls() {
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
    setFont(ui_font(FontKind::Default));

    create_controls();
    load();
}

void AboutBox::create_controls() {
    build_controls(kControls, this, staticMetaObject.className());
    control<QLabel>(this, "picIcon")->setPixmap(windowIcon().pixmap(32, 32));
    QWidget* previous_in_tab_order = nullptr;
    for (const ControlRow& row : kControls) {
        QWidget* widget = control<QWidget>(this, row.name);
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
    //: The About box's title: %1 is the program's name, Chromohm.
    setWindowTitle(tr("About %1").arg(kTitle));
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

} // namespace chromohm
