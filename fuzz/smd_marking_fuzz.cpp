// SMD markings on arbitrary bytes, both ways.
//
// As a marking: a text that reads is short, plain ASCII, and means a value whose own
// marking in the same code reads back to that value. As an entry: every marking
// written for the value reads back to exactly the value, by the code that wrote it,
// and has the code's shape.
#include "bands/entry.h"
#include "bands/smd_marking.h"
#include "reference.h"
#include "standard_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using bands::SmdCode;

bool shaped(const std::string& marking, SmdCode code) {
    const std::size_t want = code == SmdCode::FourDigit ? 4 : 3;
    if (marking.size() != want)
        return false;
    std::size_t points = 0;
    for (std::size_t i = 0; i < marking.size(); ++i) {
        const char c = marking[i];
        const bool last = i + 1 == marking.size();
        if (c >= '0' && c <= '9')
            continue;
        if (code == SmdCode::Eia96 && last &&
            std::string_view("ZYXABCDEF").find(c) != std::string_view::npos)
            continue;
        if (code != SmdCode::Eia96 && c == 'R' && !last && ++points == 1)
            continue;
        return false;
    }
    return code != SmdCode::Eia96 || marking.back() > '9';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string detail = "text=\"" + fuzzref::printable(text) + "\"";

    if (const auto read = bands::read_smd_marking(text)) {
        std::string_view core = text;
        while (!core.empty() && (core.front() == ' ' || core.front() == '\t'))
            core.remove_prefix(1);
        while (!core.empty() && (core.back() == ' ' || core.back() == '\t'))
            core.remove_suffix(1);
        FUZZ_CHECK(core.size() >= 1 && core.size() <= 4, detail);
        for (char c : core)
            FUZZ_CHECK((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'),
                       detail);
        FUZZ_CHECK(read->code == SmdCode::Eia96 ? core.size() == 3 : core.size() != 2, detail);
        const std::optional<std::string> again = bands::smd_marking(read->value, read->code);
        FUZZ_CHECK(again, detail);
        const auto back = bands::read_smd_marking(*again);
        FUZZ_CHECK(back && back->value == read->value && back->code == read->code,
                   detail + " again=" + *again);
    }

    const bands::EntryValue entry = bands::read_entry(text);
    const bands::Magnitude value = entry.magnitude;
    for (SmdCode code : {SmdCode::ThreeDigit, SmdCode::FourDigit, SmdCode::Eia96}) {
        const std::optional<std::string> marking = bands::smd_marking(value, code);
        if (!marking)
            continue;
        const std::string more = detail + " marking=" + *marking;
        FUZZ_CHECK(shaped(*marking, code), more);
        const auto back = bands::read_smd_marking(*marking);
        FUZZ_CHECK(back && back->value == value && back->code == code, more);
        // Within the codes' reach: 0.01 Ω (0.1 Ω for EIA-96) to below 10^12 Ω.
        const bool zero = value.digits.empty();
        FUZZ_CHECK(
            zero || (value.exponent >= (code == SmdCode::Eia96 ? 0 : -1) && value.exponent <= 12),
            more);
    }
    return 0;
}
