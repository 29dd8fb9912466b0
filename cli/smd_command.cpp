// chromohm smd MARKING: the value an SMD marking carries, and by which code.
#include "bands/smd_marking.h"
#include "bands/standard_values.h"
#include "cli/command.h"
#include "cli/json.h"
#include "texts/result_texts.h"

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

Reply run(const Invocation& invocation) {
    const QString& marking = invocation.arguments[0];
    const std::string text = marking.toStdString();
    bands::StandardValuesQuery query;
    query.smd_marking = text;
    const bands::StandardValuesAnswer answer = bands::answer(query);
    const auto* read = std::get_if<bands::SmdReading>(&answer.typed_marking);
    if (!read) {
        return unreadable(CommandLine::tr("%1 is not an SMD marking (for example 472, 4R7, 4701 "
                                          "or 01C)")
                              .arg(quoted(marking)));
    }
    if (invocation.json)
        return printed(
            json_line({{"value_ohms", decimal_text(read->value)}, {"code", code_key(read->code)}}));
    // The words are the Standard Values page's for a typed marking.
    return printed(shown_answer(answer).smd_value + u'\n');
}

} // namespace

const Command kSmdCommand{
    "smd", "MARKING", QT_TRANSLATE_NOOP("CommandLine", "the value of an SMD resistor's marking"),
    {},    1,         1,
    &run};

} // namespace chromohm::cli
