/*
 * Turns what the page models hold into the texts offered for copying. Picks and drawn bands are
 * first gathered into a ColourCode, from which the value and the list of bands are both worded, so
 * the two agree. A code that is missing becomes an empty text. Nothing is kept between calls: the
 * model is read afresh each time.
 */
#include "main_window/copy_texts.h"

#include "bands/entry.h"
#include "bands/magnitude.h"
#include "texts/band_texts.h"
#include "texts/result_texts.h"

#include <vector>

namespace chromohm {

namespace {

// The bands of a code as shown, left to right; none while one is not shown.
std::optional<bands::ColourCode> shown_code(std::span<const BandShown> digits, BandShown multiplier,
                                            BandShown tolerance) {
    bands::ColourCode code;
    for (const BandShown digit : digits) {
        // One digit not shown gives up the whole code, so a list with a gap is never copied.
        if (!digit)
            return std::nullopt;
        code.digits.push_back(*digit);
    }
    if (!multiplier)
        return std::nullopt;
    code.multiplier = *multiplier;
    // Unset and kNoBand both leave the tolerance out, and the code still counts as complete.
    if (tolerance && *tolerance != kNoBand)
        code.tolerance = *tolerance;
    return code;
}

QString value_text(const bands::ColourCode& code) {
    const std::optional<bands::Magnitude> value = bands::value_of(code);
    return value ? resistance_text(*value) : QString();
}

QString bands_text(const std::optional<bands::ColourCode>& code) {
    return code ? band_list_text(bands::bands_of(*code)) : QString();
}

std::optional<bands::ColourCode> drawn_code(const ValueToColorsModel& model, int drawing) {
    const ValueToColorsModel::Drawing& shown = model.drawing(drawing);
    return shown_code(shown.digits, shown.multiplier, model.tolerance());
}

} // namespace

CopyTexts colours_page_copy(const ColorsToValueModel& model) {
    std::vector<BandShown> digits;
    for (int i = 0; i < model.digit_count(); ++i)
        digits.push_back(model.digit(i));
    const std::optional<bands::ColourCode> code =
        shown_code(digits, model.multiplier(), model.tolerance());
    // The value as the boxes show it: a digit not yet picked counts as black.
    bands::ColourCode read;
    // Yellow, nothing, red reads as 40 × 100, so 4 kΩ, while the bands text stays empty.
    for (const BandShown digit : digits)
        read.digits.push_back(digit.value_or(0));
    read.multiplier = model.multiplier().value_or(0);
    CopyTexts texts;
    // Without a multiplier the digits picked so far are ignored and the value is zero.
    texts.value = model.multiplier() ? value_text(read) : resistance_text({});
    texts.bands = bands_text(code);
    return texts;
}

CopyTexts drawing_copy(const ValueToColorsModel& model, int drawing) {
    // The value comes from the bands, not the entry: two digits of 4.75 kΩ give 4.7 kΩ.
    const std::optional<bands::ColourCode> code = drawn_code(model, drawing);
    return {{}, code ? value_text(*code) : QString(), bands_text(code)};
}

CopyTexts entry_value_copy(const ValueToColorsModel& model) {
    const bands::EntryValue entry = bands::read_entry(model.entry_read());
    CopyTexts texts;
    if (!entry.has_number)
        return texts;
    const bands::Magnitude& value = entry.magnitude;
    // A zero has no digits, so it gets no minus sign.
    texts.value = resistance_text(value, entry.negative && !value.digits.empty());
    // Bands carry no sign, so a negative entry skips the search and offers its value alone.
    for (int d = 0; d < ValueToColorsModel::kDrawings && !entry.negative; ++d) {
        const std::optional<bands::ColourCode> code = drawn_code(model, d);
        // For 4k75 a code reading 4.7 kΩ is passed over, and 475 × 10 matches.
        if (code && bands::value_of(*code) == value) {
            texts.bands = bands_text(code);
            break;
        }
    }
    return texts;
}

CopyTexts standard_values_copy(const StandardValuesModel& model, const QString& line) {
    const bands::StandardValuesAnswer& answer = model.answer();
    CopyTexts texts;
    texts.line = line;
    if (answer.has_value)
        texts.value = resistance_text(answer.value, answer.negative);
    texts.bands = bands_text(answer.six_band);
    return texts;
}

} // namespace chromohm
