// The colours-to-value properties over every combination of picks: both modes, all
// digits and every multiplier, unpicked included (26,000 in all).
#include "colours_to_value_check.h"

#include <cstdio>
#include <optional>

int main() {
    int count = 0;
    for (bool five_band : {false, true})
        for (int d1 = 0; d1 < 10; ++d1)
            for (int d2 = 0; d2 < 10; ++d2)
                for (int d3 = 0; d3 < 10; ++d3)
                    for (int m = 0; m <= 12; ++m, ++count)
                        fuzzref::check_colour_picks(five_band, d1, d2, d3,
                                                    m == 12 ? std::nullopt : std::optional<int>(m));
    std::printf("%d combinations of picks checked\n", count);
    return 0;
}
