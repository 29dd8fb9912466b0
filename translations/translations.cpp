/*
 * Lists the translations built into the resources, matches a preference list against them and
 * installs the one chosen. The codes cut from the file names are what the matching returns and the
 * constructor accepts, so neither keeps a language list of its own. An empty string means English
 * all the way through, and the constructor then installs nothing.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace chromohm {

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("chromohm_");
const QString kSuffix = QStringLiteral(".qm");

bool is_c_locale(const QString& name) {
    return name == u"C" || name == u"POSIX";
}

bool is_english(const QString& name) {
    return name.section(u'_', 0, 0).compare(u"en", Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList available_languages() {
    QStringList languages;
    const QStringList files =
        QDir(kResourceDir).entryList({kPrefix + u'*' + kSuffix}, QDir::Files, QDir::Name);
    // Keeps what lies between prefix and suffix: "chromohm_de.qm" has 14 characters, less 9 and 3
    // leaves the 2 of "de".
    for (const QString& file : files)
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return languages;
}

QString pick_language(const QStringList& ui_languages) {
    const QStringList available = available_languages();
    for (qsizetype i = 0; i < ui_languages.size(); ++i) {
        // "de-Latn-DE" -> "de_Latn_DE" -> "de_Latn" -> "de"; "C.UTF-8" -> "C".
        QString name = ui_languages[i].section(u'.', 0, 0).section(u'@', 0, 0);
        name.replace(u'-', u'_');
        if (name.isEmpty())
            continue;
        // The C locale first is a choice of English. Further on it stands for an
        // unknown language before it: Qt lists LANGUAGE=xx:fr as "xx", "C", "fr".
        if (is_english(name) || (i == 0 && is_c_locale(name)))
            return {};
        if (is_c_locale(name))
            continue;
        // Shortens one entry fully before the next is tried, so "de_AT" ahead of "fr" gives "de".
        // A cut at 0 would leave an empty name, so it ends the search like a missing underscore.
        for (;;) {
            for (const QString& language : available) {
                if (language.compare(name, Qt::CaseInsensitive) == 0)
                    return language;
            }
            const qsizetype cut = name.lastIndexOf(u'_');
            if (cut <= 0)
                break;
            name.truncate(cut);
        }
    }
    return {};
}

QString desktop_language() {
    return pick_language(QLocale::system().uiLanguages());
}

InstalledTranslation::InstalledTranslation(const QString& language) {
    if (language.isEmpty() || !available_languages().contains(language))
        return;
    // On failure language_ stays empty and Qt's texts are not tried, so the buttons never switch
    // language alone.
    if (!program_.load(kPrefix + language, kResourceDir, {}, kSuffix) ||
        !QCoreApplication::installTranslator(&program_))
        return;
    language_ = language;
    // Qt's file names use the same language codes ("qtbase_de.qm", "qtbase_pt_BR.qm").
    const QString qt_dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    has_qt_ = qt_.load(QStringLiteral("qtbase_") + language, qt_dir) &&
              QCoreApplication::installTranslator(&qt_);
}

} // namespace chromohm
