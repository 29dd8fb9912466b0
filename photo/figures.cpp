/*
 * Measures the reader against photos of known value. labelled_photos turns the list in a folder
 * into expected four-band codes; measure adds one photo's reading to the running Figures, and
 * describe writes them out as text. Values are compared as text, so value_of has to write a number
 * just as the candidates do. Bands are compared through matched_order, since a body may lie either
 * way round in a photo.
 */
#include "figures.h"

#include "bands/palette.h"

#include <QFile>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <set>

namespace photo {

// Keeps the digits and the place of the point apart, so nothing is rounded. "4700" has its point
// at 4 and shrinks to "47", giving exponent 2 and the bands 4, 7, 2, gold. "0.47" ends with its
// point at 0, giving exponent -2, which is silver. The result is empty for text that is no plain
// decimal, for zero and for values this code cannot write.
std::vector<int> four_band_code(const std::string& ohms) {
    // Two significant digits and a power of ten from -2 to 9.
    std::string digits;
    // Counted in digits from the left; -1 means that no point has been seen, and the number then
    // ends after its last digit.
    int point = -1;
    for (char c : ohms) {
        if (c == '.')
            point = static_cast<int>(digits.size());
        else if (c >= '0' && c <= '9')
            digits += c;
        else
            return {};
    }
    if (point < 0)
        point = static_cast<int>(digits.size());
    const auto lead = digits.find_first_not_of('0');
    if (lead == std::string::npos)
        return {};
    // Dropping leading zeros moves the point left by as many places, possibly below 0: "0.05" goes
    // from 1 to -1.
    point -= static_cast<int>(lead);
    digits.erase(0, lead);
    // Trailing zeros can go without touching point, which counts from the front.
    while (digits.size() > 2 && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits.size() > 2)
        return {};
    // A single digit needs a second one: "5" becomes "50" with point 1, so exponent -1 and a gold
    // multiplier, 50 x 0.1.
    if (digits.size() == 1) {
        digits += '0';
    }
    // The two digits are read as a whole number, whose own point would stand after the second
    // digit.
    const int exponent = point - 2;
    int multiplier = exponent;
    if (exponent == -1)
        multiplier = bands::kGold;
    else if (exponent == -2)
        multiplier = bands::kSilver;
    else if (exponent < 0 || exponent > 9)
        return {};
    // The tolerance is not in the text; gold is taken for all values.
    return {digits[0] - '0', digits[1] - '0', multiplier, bands::kGold};
}

// A list that cannot be opened gives no photos. Rows without exactly two fields, or whose value
// has no four-band code, are left out and so do not count in the figures.
std::vector<Labelled> labelled_photos(const QString& dir) {
    std::vector<Labelled> photos;
    QFile file(dir + "/values.csv");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return photos;
    QTextStream in(&file);
    in.readLine(); // the header
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().trimmed().split(',');
        if (fields.size() != 2)
            continue;
        const auto code = four_band_code(fields[1].toStdString());
        if (!code.empty())
            photos.push_back({dir + "/" + fields[0], code});
    }
    return photos;
}

std::string colour_name(int colour) {
    if (colour < 0 || colour >= bands::kPaletteSize)
        return "none";
    std::string name(bands::palette()[static_cast<std::size_t>(colour)].colour);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

namespace {

std::string names(const std::vector<int>& colours) {
    std::string text;
    for (int c : colours)
        text += (text.empty() ? "" : " ") + colour_name(c);
    return text;
}

// Expects a code as four_band_code makes it, with a first digit that is not 0: 4, 7, 2 gives
// "4700" and 4, 7, gold gives "4.7".
std::string value_of(const std::vector<int>& code) {
    // The value of a 4-band code as the candidates write it.
    int n = code[0] * 10 + code[1];
    const int m = code[2];
    const int exponent = m == bands::kGold ? -1 : m == bands::kSilver ? -2 : m;
    std::string text = std::to_string(n);
    if (exponent >= 0)
        return text + std::string(static_cast<std::size_t>(exponent), '0');
    double v = n * std::pow(10.0, exponent);
    char buffer[32];
    // %g keeps six significant digits and drops trailing zeros, which hides the binary error of
    // the power: 10 x 0.1 is written "1".
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

} // namespace

// The found bands in the truth's reading order (the way round that matches more).
std::vector<std::size_t> matched_order(const Labelled& photo, const Reading& reading) {
    const std::size_t n = reading.bands.size();
    // With a different number of bands there is no telling which belongs to which. The empty order
    // makes the callers' loops do nothing, so such a photo adds no confusions.
    if (n != photo.bands.size())
        return {};
    // For the truth 4, 7, 2, gold and the bands found as gold, 2, 7, 4, forwards is 0 and
    // backwards is 4, so the order is 3, 2, 1, 0.
    int forwards = 0, backwards = 0;
    for (std::size_t i = 0; i < n; ++i) {
        forwards += reading.bands[i].colour == photo.bands[i];
        backwards += reading.bands[n - 1 - i].colour == photo.bands[i];
    }
    // Ties go to the way the gold band ends.
    if (forwards == backwards)
        backwards += reading.bands.front().colour == bands::kGold;
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = backwards > forwards ? n - 1 - i : i;
    return order;
}

// Pairs the true colour's index with the CIELAB measured for that band, whatever colour the reader
// chose for it.
std::string dump_bands(const Labelled& photo, const Reading& reading) {
    std::string text;
    const auto order = matched_order(photo, reading);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& lab = reading.bands[order[i]].lab;
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "band %d %.1f %.1f %.1f %s\n", photo.bands[i], lab[0],
                      lab[1], lab[2], photo.path.section('/', -1).toStdString().c_str());
        text += buffer;
    }
    return text;
}

// Call once for each photo, as every call adds to the totals. Exact means that the first candidate
// has the true value; its tolerance is not compared.
void measure(const Labelled& photo, const Reading& reading, Figures& figures) {
    ++figures.photos;
    const std::string truth = value_of(photo.bands);
    const bool have = !reading.candidates.empty();
    const bool exact = have && reading.candidates.front().value_ohms == truth;
    if (exact)
        ++figures.exact;
    if (reading.sure)
        ++figures.sure;
    if (reading.sure && !exact)
        ++figures.sure_wrong;
    // Includes the first candidate, so an exact photo counts here too.
    bool in_three = false;
    for (std::size_t i = 0; i < reading.candidates.size() && i < 3; ++i)
        in_three = in_three || reading.candidates[i].value_ohms == truth;
    if (in_three)
        ++figures.in_three;
    // The confusions: the bands as found, in the reading order of the truth.
    const auto order = matched_order(photo, reading);
    // The key is the true colour, then the found one. It takes the colour of the band itself, not
    // that of the ranked answer, so even an exact photo can add a confusion.
    for (std::size_t i = 0; i < order.size(); ++i)
        ++figures.confusions[{photo.bands[i], reading.bands[order[i]].colour}];
    if (!exact) {
        std::string line = photo.path.section('/', -1).toStdString() + ": " + names(photo.bands) +
                           " (" + truth + ") read as ";
        if (!have) {
            // The problem is written as its number in the enum.
            line += "nothing, problem " + std::to_string(static_cast<int>(reading.problem)) + ", " +
                    std::to_string(reading.bands.size()) + " bands";
        } else {
            line += names(reading.candidates.front().bands) + " (" +
                    reading.candidates.front().value_ohms + (reading.sure ? ", sure" : "") +
                    "); found";
            for (const Band& b : reading.bands) {
                line += " " + colour_name(b.colour);
                char buffer[16];
                // The confidence follows each colour found, as in "red/0.87".
                std::snprintf(buffer, sizeof buffer, "/%.2f", b.confidence);
                line += buffer;
            }
        }
        figures.misses.push_back(line);
    }
}

std::string describe(const Figures& f) {
    char buffer[256];
    // Just this line goes through the fixed buffer; the parts that grow with the photos are
    // appended to the string.
    std::snprintf(buffer, sizeof buffer,
                  "%d photos: exact %d (%.1f %%), sure %d, sure and wrong %d (%.1f %%), "
                  "right value among the first three %d (%.1f %%)\n",
                  f.photos, f.exact, 100 * f.exact_share(), f.sure, f.sure_wrong,
                  100 * f.sure_wrong_share(), f.in_three, 100 * f.in_three_share());
    std::string text = buffer;
    std::string confused;
    for (const auto& [pair, count] : f.confusions)
        if (pair.first != pair.second)
            confused += "  " + colour_name(pair.first) + " read as " + colour_name(pair.second) +
                        ": " + std::to_string(count) + "\n";
    // No confusion is also reported when no photo had the expected number of bands, since none was
    // then compared.
    text += confused.empty() ? "no band colour confused\n" : "band colours confused:\n" + confused;
    for (const std::string& miss : f.misses)
        text += "  " + miss + "\n";
    return text;
}

} // namespace photo
