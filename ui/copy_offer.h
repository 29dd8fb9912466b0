// Copying what a result shows, in the forms people paste it: the value with its
// unit ("4.7 kΩ"), the bands ("yellow, violet, red, gold"), and a result's own line
// of text. A result offers them in a context menu ("Copy", "Copy value", "Copy
// bands") and to Ctrl+C while it has the focus.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace chromohm {

// What a result has to copy, in the program's language; empty where it has none
// of that (no line of its own, no value shown, no complete code).
struct CopyTexts {
    QString line;
    QString value;
    QString bands;
};
using CopyTextsOf = std::function<CopyTexts()>;

// Offers what texts() gives on a result widget: its context menu begins with
// "Copy" (where the result has a line of its own), "Copy value" and "Copy bands",
// each greyed while there is nothing of it to copy, and a line edit's own menu
// follows them. While the widget has the focus, Ctrl+C copies its line, else its
// value; in a line edit with text selected, the selection, as always. A widget
// that takes no focus takes it on a click (and never from Tab, so the keyboard
// order stays as it is). texts() is asked when the menu opens or the key is
// pressed, so it gives what the result shows then.
void offer_copy(QWidget* result, CopyTextsOf texts);

// The same menu for a picture that lets the mouse through to its parent (a drawn
// resistor): it opens on a right click reaching the parent over the picture, while
// the picture is shown.
void offer_copy_on_picture(QWidget* picture, CopyTextsOf texts);

// The menu offer_copy opens, for a test to read and work: the copy menu open on
// widget, or null.
QMenu* open_copy_menu(const QWidget* widget);

} // namespace chromohm
