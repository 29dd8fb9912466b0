// Text in a colour of its own (a blue link, a red highlight) on a background of
// the desktop's colour scheme: the colour's hue, as light or dark as it takes to
// read on the scheme's background (a contrast of 4.5 : 1), following the scheme
// when it changes.
#pragma once

#include <QColor>

class QWidget;

// The wanted colour, or the nearest lighter or darker one of its hue that reads
// on the background.
QColor readable_on(const QColor& wanted, const QColor& background);

// The colour behind the widget's text: its own background where it fills one,
// otherwise the window colour it lies on.
QColor text_background(const QWidget* widget);

// Sets the widget's text colour (QPalette::WindowText) to wanted made readable
// on text_background(), now and whenever the widget's palette changes.
void keep_text_readable(QWidget* widget, const QColor& wanted);
