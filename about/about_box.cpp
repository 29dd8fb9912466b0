#include "about/about_box.h"

#include <QMessageBox>

// Placeholder until the About box exists.
void AboutMe() {
    QMessageBox::about(nullptr, QStringLiteral("About Chromohm"), QStringLiteral("Chromohm"));
}
