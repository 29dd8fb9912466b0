// From the bands found on a body to the codes they may be: every likely colour of
// every band, read from both ends, ranked by how likely the colours are and how
// likely such a code is on a part (a tolerance band at its end, a value of its
// tolerance's series, the wider gap before the tolerance band).
#pragma once

#include "bands/magnitude.h"
#include "reading.h"

#include <optional>
#include <vector>

namespace photo {

struct Ranked {
    std::optional<EndsReading> ends;
    std::vector<Candidate> candidates; // likeliest first, one for each value
    bool sure = false;
};

Ranked rank_codes(const std::vector<Band>& bands);

// The bands in reading order as a code: its value in ohms (exact decimal) and how many
// digit bands it has; none where a band has no meaning in its place.
struct Code {
    bands::Magnitude value;
    std::string value_ohms;
    int digits = 2;
    int tolerance = -1; // palette index, or -1 for none (a 3-band code)
};
std::optional<Code> code_of(const std::vector<int>& bands);

} // namespace photo
