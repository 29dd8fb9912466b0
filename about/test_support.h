// Helpers for the widget tests of the About box and the launchers.
#pragma once

#include "testing/expect_eventually.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <vector>

// Runs the application's event loop until its last window has closed, as the
// program does, and gives back what the loop returned: 0 then, or 2 when it was
// still running after 20 seconds.
inline int run_until_last_window_closes() {
    QTimer guard; // ends a loop that would never end by itself
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(20000);
    return QApplication::exec();
}

// Records every address handed to QDesktopServices::openUrl for the schemes
// the launchers use, instead of opening it.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder() {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    std::vector<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

// Watches for modal message boxes while it lives: records each one and closes
// it with its OK button, so a test goes on where a message would wait for the
// user.
class MessageCatcher : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        QWidget* parent;
    };

    MessageCatcher() {
        connect(&timer_, &QTimer::timeout, this, &MessageCatcher::look);
        timer_.start(10);
    }

    std::vector<Seen> seen;

private slots:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        Seen message{box->windowTitle(), box->text(), box->icon(), {}, box->parentWidget()};
        for (QAbstractButton* button : box->buttons()) {
            message.buttons << button->text();
        }
        seen.push_back(message);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

private:
    QTimer timer_;
};
