// chromohm photo FILE: the bands of the resistor in a photo, the value they carry,
// whether that is sure, and the other candidates. The photo reader is a module loaded
// for this command alone (photo/loader.h).
#include "cli/command.h"
#include "cli/json.h"
#include "photo/loader.h"
#include "texts/band_texts.h"
#include "texts/result_texts.h"

namespace chromohm::cli {

namespace {

// These keys are fixed words for scripts and are never translated, unlike problem_text(). The
// switch has no default, so a compiler can warn when a new problem is left out.
QString problem_key(photo::Problem problem) {
    switch (problem) {
    case photo::Problem::None:
        break;
    case photo::Problem::Empty:
        return QStringLiteral("empty");
    case photo::Problem::NotAnImage:
        return QStringLiteral("not_an_image");
    case photo::Problem::Damaged:
        return QStringLiteral("damaged");
    case photo::Problem::TooLarge:
        return QStringLiteral("too_large");
    case photo::Problem::NoResistor:
        return QStringLiteral("no_resistor");
    case photo::Problem::SeveralResistors:
        return QStringLiteral("several_resistors");
    case photo::Problem::NoBands:
        return QStringLiteral("no_bands");
    case photo::Problem::Cancelled:
        return QStringLiteral("cancelled");
    }
    return QString();
}

// None and Cancelled have no message of their own and fall through to the general one at the end.
// The file name is inserted as given; run() passes it already quoted.
QString problem_text(photo::Problem problem, const QString& file) {
    switch (problem) {
    case photo::Problem::None:
    case photo::Problem::Cancelled:
        break;
    case photo::Problem::Empty:
        return CommandLine::tr("%1 is empty").arg(file);
    case photo::Problem::NotAnImage:
        return CommandLine::tr("%1 is not an image that can be read").arg(file);
    case photo::Problem::Damaged:
        return CommandLine::tr("%1 is damaged: its image cannot be decoded").arg(file);
    case photo::Problem::TooLarge:
        return CommandLine::tr("%1 is too large to read").arg(file);
    case photo::Problem::NoResistor:
        return CommandLine::tr("no resistor found in %1").arg(file);
    case photo::Problem::SeveralResistors:
        return CommandLine::tr("more than one resistor in %1: crop the photo to one").arg(file);
    case photo::Problem::NoBands:
        return CommandLine::tr("the bands in %1 cannot be read as a code").arg(file);
    }
    return CommandLine::tr("%1 could not be read").arg(file);
}

// The value stays a string, so its digits reach the JSON without becoming a binary number.
QJsonObject json_of(const photo::Candidate& c) {
    return {{"value_ohms", QString::fromStdString(c.value_ohms)}, {"bands", colour_keys(c.bands)}};
}

// "4.7 kΩ: yellow, violet, red, gold"
QString words_of(const photo::Candidate& c) {
    return CommandLine::tr("%1: %2").arg(resistance_text(c.value), band_list_text(c.bands));
}

// Reads the file once and builds the answer in two steps: first the output, as JSON or text, then
// the status and error text if nothing was read. Indexing the first argument relies on the
// command's minimum of one.
Reply run(const Invocation& invocation) {
    const QString& file = invocation.arguments[0];
    QString why;
    const photo::ModuleApi* reader = photo::module(&why);
    // Without the module there is no reading to describe, so this returns before any JSON is
    // built, even with --json.
    if (reader == nullptr)
        return unreadable(CommandLine::tr("the photo reader cannot be loaded: %1").arg(why));
    const photo::Reading reading = reader->read_file(file, {});
    // Both conditions are needed: the code below calls front() on the candidates, which is
    // undefined on an empty vector.
    const bool read = reading.problem == photo::Problem::None && !reading.candidates.empty();

    Reply reply;
    if (invocation.json) {
        QJsonArray candidates;
        for (const photo::Candidate& c : reading.candidates)
            candidates.append(json_of(c));
        // The fields are the same whether or not the photo was read. The value and bands repeat
        // the first candidate; on failure they are null and an empty array, and "sure" is false
        // whatever the reading says.
        QJsonObject object{
            {"value_ohms",
             read ? QJsonValue(QString::fromStdString(reading.candidates.front().value_ohms))
                  : QJsonValue()},
            {"bands", read ? colour_keys(reading.candidates.front().bands) : QJsonArray()},
            {"sure", read && reading.sure},
            {"candidates", candidates},
            {"problem", read ? QJsonValue() : QJsonValue(problem_key(reading.problem))}};
        reply.out = json_line(object);
    } else if (read) {
        const photo::Candidate& answer = reading.candidates.front();
        reply.out = (reading.sure ? words_of(answer)
                                  : CommandLine::tr("%1 (not sure)").arg(words_of(answer))) +
                    u'\n';
        // Index 0 is already printed, so this adds at most three alternatives: of six candidates,
        // 1, 2 and 3 are shown. The JSON lists all six.
        for (std::size_t i = 1; i < reading.candidates.size() && i < 4; ++i)
            reply.out += CommandLine::tr("or %1").arg(words_of(reading.candidates[i])) + u'\n';
    }
    if (!read) {
        // Only the status and error text are copied, because replacing the whole reply would drop
        // the JSON already in reply.out. In plain mode nothing has been written there, so a
        // failure prints no answer.
        const Reply failed = unreadable(problem_text(reading.problem, quoted(file)));
        reply.status = failed.status;
        reply.err = failed.err;
    }
    return reply;
}

} // namespace

// The two ones demand exactly one file. --json is not among the options here, since it arrives as
// invocation.json.
const Command kPhotoCommand{
    "photo",
    "FILE",
    QT_TRANSLATE_NOOP("CommandLine", "the bands and value of the resistor in a photo"),
    {},
    1,
    1,
    &run};

} // namespace chromohm::cli
