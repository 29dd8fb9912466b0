// The command line's argument reader and commands on arbitrary arguments: the input is
// the argument list as the program gets it, each argument ended by a NUL byte, any bytes
// within (decoded as the program decodes argv).
//
// Whatever the arguments, the answer is a status of 0, 1 or 2, or the window; a status
// other than 0 prints nothing on standard output and says why on standard error; a
// success prints something and says nothing on standard error; with --json a success is
// one JSON object on one line, whose decimal fields are plain decimals (no exponent, no
// sign, no trailing zeros).
#include "cli/command_line.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool ok, const char* property, const QStringList& arguments) {
    if (ok)
        return;
    std::fprintf(stderr, "property failed: %s\narguments: %s\n", property,
                 arguments.join(QStringLiteral(" | ")).toUtf8().constData());
    std::abort();
}

// The fields that hold ohms or per cent.
bool decimal_field(const QString& key) {
    return key.endsWith(QLatin1String("_ohms")) || key == QLatin1String("tolerance_percent") ||
           key == QLatin1String("tempco_ppm");
}

void check_decimals(const QJsonObject& object, const QStringList& arguments) {
    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isObject())
            check_decimals(it->toObject(), arguments);
        else if (decimal_field(it.key()) && !it->isNull())
            check(it->isString() && plain.match(it->toString()).hasMatch(),
                  "a decimal field is a plain decimal", arguments);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // argv: the program's name, then each NUL-ended argument (a last one unended too).
    std::vector<std::string> words{"chromohm"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += char(data[i]);
        }
    }
    if (!word.empty())
        words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    const QStringList arguments = chromohm::cli::decode_arguments(int(argv.size()), argv.data());

    const chromohm::cli::Reply reply = chromohm::cli::answer(arguments);
    if (reply.window) {
        check(reply.status == 0 && reply.out.isEmpty() && reply.err.isEmpty(),
              "opening the window prints nothing", arguments);
        return 0;
    }
    check(reply.status >= 0 && reply.status <= 2, "the status is 0, 1 or 2", arguments);
    if (reply.status != 0) {
        check(reply.out.isEmpty(), "a refusal prints nothing on standard output", arguments);
        check(reply.err.startsWith(QLatin1String("chromohm: ")) && reply.err.endsWith(u'\n'),
              "a refusal says why on standard error", arguments);
        return 0;
    }
    check(reply.err.isEmpty() && reply.out.endsWith(u'\n'), "a success prints its answer",
          arguments);
    const bool json =
        arguments.contains(QLatin1String("--json")) || arguments.contains(QLatin1String("-json"));
    const bool help_or_version = reply.out.startsWith(QLatin1String("Usage: ")) ||
                                 reply.out.startsWith(QLatin1String("chromohm "));
    if (json && !help_or_version) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply.out.toUtf8(), &error);
        check(error.error == QJsonParseError::NoError && document.isObject() &&
                  reply.out.count(u'\n') == 1,
              "--json prints one JSON object on one line", arguments);
        check_decimals(document.object(), arguments);
    }
    return 0;
}
