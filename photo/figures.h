// How well the reader reads labelled photos: the figures the reader is measured by
// (exact, sure and wrong, right among the first three) and its confusions.
#pragma once

#include "reading.h"

#include <QString>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace photo {

// A photo with the bands it carries, in reading order.
struct Labelled {
    QString path;
    std::vector<int> bands;
};

struct Figures {
    int photos = 0;
    int exact = 0;      // the first candidate's bands are the photo's, in order
    int sure_wrong = 0; // sure, and the first candidate's value is not the photo's
    int sure = 0;
    int in_three = 0; // the photo's value is among the first three candidates' values
    std::map<std::pair<int, int>, int> confusions; // (true colour, read colour) -> bands
    std::vector<std::string> misses;               // one line per photo not read exactly
    double exact_share() const { return photos ? double(exact) / photos : 0; }
    double sure_wrong_share() const { return photos ? double(sure_wrong) / photos : 0; }
    double in_three_share() const { return photos ? double(in_three) / photos : 0; }
};

// The 4-band code (gold tolerance) of a value in ohms as values.csv writes it ("4700",
// "5.1"); empty when it has none.
std::vector<int> four_band_code(const std::string& ohms);

// The photos listed in DIR/values.csv; empty when there is none.
std::vector<Labelled> labelled_photos(const QString& dir);

// Reads each photo and adds what it read to the figures.
void measure(const Labelled& photo, const Reading& reading, Figures& figures);

// Each band's true colour and its corrected CIELAB, one a line, where the count of
// bands found is right.
std::string dump_bands(const Labelled& photo, const Reading& reading);

std::string describe(const Figures& figures); // the figures and confusions, as a report
std::string colour_name(int colour);

} // namespace photo
