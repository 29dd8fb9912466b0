// The manual page documents what the program takes and prints: every command, every
// option and every field of the JSON.
#include "cli/command.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace chromohm::cli {
namespace {

// The manual page's section (".SH NAME" up to the next ".SH"), with roff's minus
// signs as plain ones.
QString section(const QString& page, const char* name) {
    const qsizetype start = page.indexOf(QStringLiteral(".SH ") + QLatin1String(name));
    const qsizetype end = page.indexOf(QStringLiteral("\n.SH "), start + 1);
    return page.mid(start, end - start).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// Whether the text marks the word bold: on a line of a bold macro (".B word", ".BI
// \"word ...", ".BR below \", \" above") or in "\fBword".
bool bold(const QString& text, const QString& word) {
    const QRegularExpression mark(QStringLiteral("(^\\.B[IR]? .*|\\\\fB)(?<![\\w-])%1(?![\\w-])")
                                      .arg(QRegularExpression::escape(word)),
                                  QRegularExpression::MultilineOption);
    return mark.match(text).hasMatch();
}

void collect_keys(const QJsonObject& object, std::set<QString>& keys) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys.insert(it.key());
        if (it->isObject())
            collect_keys(it->toObject(), keys);
        for (const QJsonValue& item : it->toArray()) {
            if (item.isObject())
                collect_keys(item.toObject(), keys);
        }
    }
}

TEST(Manual, DocumentsEveryCommandOptionAndField) {
    QFile file(QStringLiteral(CHROMOHM_MANUAL));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const QString commands = section(page, "COMMANDS"), options = section(page, "OPTIONS");
    const QString json = section(page, "JSON OUTPUT");
    ASSERT_FALSE(commands.isEmpty() || options.isEmpty() || json.isEmpty());

    for (const Command* command : cli::commands()) {
        EXPECT_TRUE(bold(commands, QLatin1String(command->name))) << command->name;
        for (const ValueOption& option : command->options)
            EXPECT_TRUE(bold(options, QStringLiteral("--") + QLatin1String(option.name)))
                << option.name;
        for (const SwitchOption& option : command->switches)
            EXPECT_TRUE(bold(options, QStringLiteral("--") + QLatin1String(option.name)))
                << option.name;
    }
    for (const char* option : {"--json", "--help", "--version"})
        EXPECT_TRUE(bold(options, QLatin1String(option))) << option;

    // Every field of a JSON answer, nested ones included (these answers leave none null).
    std::set<QString> keys;
    for (const char* line :
         {"bands 4k7 --json", "value brown black black red brown --json", "series 4800 --json",
          "smd 01C --json", "combine 1k234 --max-parts 2 --json",
          "divider --vin 12 --vout 3.3 --range 1k-100k --json"}) {
        const Reply reply = answer(QString::fromLatin1(line).split(u' '));
        collect_keys(QJsonDocument::fromJson(reply.out.toUtf8()).object(), keys);
    }
    EXPECT_GE(keys.size(), 20u);
    for (const QString& key : keys)
        EXPECT_TRUE(bold(json, key)) << key.toStdString();
}

} // namespace
} // namespace chromohm::cli
