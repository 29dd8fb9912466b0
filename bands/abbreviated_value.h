// A resistance written short: a number and the SI prefix it stands before.
#pragma once

#include <string>

namespace bands {

enum class Prefix { None, Kilo, Mega, Giga };

// "4.7" and Prefix::Kilo for 4,700 ohms. The number is written as the program
// writes numbers (a point, groups of three with commas: "1,000"); the words
// around it are the window's to write.
struct AbbreviatedValue {
    std::string number;
    Prefix prefix = Prefix::None;
    bool operator==(const AbbreviatedValue&) const = default;
};

} // namespace bands
