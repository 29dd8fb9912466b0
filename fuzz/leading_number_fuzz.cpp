// leading_number on arbitrary bytes: never reads past the text (AddressSanitizer sees
// the exact input buffer) and agrees with the C library's strtod on the characters a
// number may consist of.
#include "bands/number_text.h"
#include "reference.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double got = bands::leading_number(text);
    const std::string_view span = fuzzref::leading_number_span(text);
    const double want = span.empty() ? 0.0 : fuzzref::c_strtod(span);
    FUZZ_CHECK(fuzzref::same_bits(got, want), "text=\"" + fuzzref::printable(text) +
                                                  "\" got=" + fuzzref::show(got) +
                                                  " want=" + fuzzref::show(want));
    return 0;
}
