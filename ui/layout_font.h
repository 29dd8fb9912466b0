// The sans serif face the program's fixed layouts are made for.
//
// Every window places its text at fixed pixels, drawn for MS Sans Serif; Liberation
// Sans has nearly its widths. Where Liberation Sans is missing, DejaVu Sans (on
// nearly every Linux desktop) stands in, narrowed to Liberation's widths, so
// that no caption wraps onto a line more or runs into its neighbour.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The first of `families` that the font database has, or an empty string when
// it has none of them (looked up once a process for each list).
QString first_installed_family(const QStringList& families);

// Puts `font` on the first installed of `families` alone, which is the face a
// font given the whole list would show; with none installed, on the whole list.
// A font of one family loads only its own face: one of several also has
// fontconfig sort every font of the system as fallbacks when it is loaded.
void set_first_installed_family(QFont& font, const QStringList& families);

// A sans serif font of the given pixel size with the layouts' widths.
QFont layout_sans_font(int pixel_size);

// What to tell the user when neither Liberation Sans nor DejaVu Sans is
// installed (and text may show as boxes); empty when one of them is.
QString missing_font_warning();

// Writes missing_font_warning() to standard error, once in the program's life,
// if it is not empty. layout_sans_font() calls it.
void warn_once_if_fonts_missing();
