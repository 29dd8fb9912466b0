// pattern_text on arbitrary doubles: each of the program's three patterns gives its
// shape (integer digits, grouping, fraction length) and keeps the value rounded to
// the pattern's fraction digits. Arbitrary patterns must not crash either.
#include "bands/number_text.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kPatterns[] = {"###,###,###,##0.0####", "##0.0#", "##0.0"};

} // namespace

// Input: eight bytes of a double, a byte choosing the pattern (beyond the three: the
// rest of the input is the pattern).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double x = fuzzref::double_of_input(data, size);
    const std::size_t choice = size > 8 ? data[8] % 4 : 0;
    const std::string_view pattern =
        choice < 3 ? kPatterns[choice]
                   : std::string_view(reinterpret_cast<const char*>(data) + 9, size - 9);
    fuzzref::check_pattern_text(x, pattern, bands::pattern_text(x, pattern));
    return 0;
}
