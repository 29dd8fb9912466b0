// chromohm smd MARKING: the value an SMD marking carries, and by which code.
#include "bands/smd_marking.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/words.h"

namespace chromohm::cli {

namespace {

// The code's key in the JSON, and its name in the plain text.
QString code_key(bands::SmdCode code) {
    switch (code) {
    case bands::SmdCode::ThreeDigit:
        return QStringLiteral("three_digit");
    case bands::SmdCode::FourDigit:
        return QStringLiteral("four_digit");
    case bands::SmdCode::Eia96:
        break;
    }
    return QStringLiteral("eia96");
}

QString code_words(bands::SmdCode code) {
    switch (code) {
    case bands::SmdCode::ThreeDigit:
        return CommandLine::tr("3-digit code");
    case bands::SmdCode::FourDigit:
        return CommandLine::tr("4-digit code");
    case bands::SmdCode::Eia96:
        break;
    }
    return CommandLine::tr("EIA-96 code");
}

Reply run(const Invocation& invocation) {
    const QString& marking = invocation.arguments[0];
    const std::optional<bands::SmdReading> read = bands::read_smd_marking(marking.toStdString());
    if (!read) {
        return unreadable(CommandLine::tr("%1 is not an SMD marking (for example 472, 4R7, 4701 "
                                          "or 01C)")
                              .arg(quoted(marking)));
    }
    if (invocation.json)
        return printed(
            json_line({{"value_ohms", decimal_text(read->value)}, {"code", code_key(read->code)}}));
    return printed(CommandLine::tr("%1 (%2)").arg(ohms_words(read->value), code_words(read->code)) +
                   u'\n');
}

} // namespace

const Command kSmdCommand{
    "smd", "MARKING", QT_TRANSLATE_NOOP("CommandLine", "the value of an SMD resistor's marking"),
    {},    1,         1,
    &run};

} // namespace chromohm::cli
