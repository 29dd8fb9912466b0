// What the combine and divider commands share: the parts they choose from (an E
// series in a range, or a parts file, less the values left out) and the parts'
// tolerance.
#pragma once

#include "bands/combinations.h"
#include "cli/command.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace chromohm::cli {

// --series NAME, --parts-file FILE, --range LOW-HIGH, --exclude VALUE (repeatable),
// --tolerance PERCENT; a divider's --vin VOLTS and --vout VOLTS.
extern const ValueOption kSeriesOption, kPartsFileOption, kRangeOption, kExcludeOption,
    kPartsToleranceOption, kVinOption, kVoutOption;

struct ChosenParts {
    std::vector<bands::Magnitude> parts;
    bands::Magnitude tolerance_percent;
    // The lines of the parts file that do not read, each named ("parts.txt line 17:
    // “abc” is not a value"); the rest are used, and the command ends with status 1.
    QStringList problems;
};

// A range "LOW-HIGH" of values ("1-10M", "1e-3-1k"), split at the first '-' with a
// value read whole on either side, LOW not above HIGH. split, where given, is set to
// where the text was split.
std::optional<std::pair<bands::Magnitude, bands::Magnitude>> read_range(const QString& text,
                                                                        qsizetype* split = nullptr);

// A resistance wanted, read as read_value reads it, within the searchable range (1 µΩ to
// 1 PΩ). None, with the message, when it is not one.
std::optional<bands::Magnitude> read_target(const QString& text, QString& error);

// The voltage of --option: a value above zero in the searchable range, optionally with
// "V" after it ("12", "3.3V"). None, with the message, when it does not read or was
// not given.
std::optional<bands::Magnitude> read_volts(const std::optional<QString>& text, const char* option,
                                           QString& error);

// The parts the options choose; none, with the reply to give, when an option does not
// read or the options contradict each other.
std::optional<ChosenParts> chosen_parts(const Invocation& invocation, Reply& refusal);

// The reply with the problems of a parts file on standard error and status 1, when
// there are any.
Reply with_problems(Reply reply, const ChosenParts& chosen);

} // namespace chromohm::cli
