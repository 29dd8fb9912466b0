// colours_to_value on arbitrary picks: five bytes give the 5-band switch, the three
// digits and the multiplier (twelve colours or none).
#include "colours_to_value_check.h"

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t b[5] = {};
    for (std::size_t i = 0; i < size && i < 5; ++i)
        b[i] = data[i];
    const int m = b[4] % 13;
    fuzzref::check_colour_picks(b[0] & 1, b[1] % 10, b[2] % 10, b[3] % 10,
                                m == 12 ? std::nullopt : std::optional<int>(m));
    return 0;
}
