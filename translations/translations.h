// The language the program speaks: its own translation (built into the resources
// as :/i18n/chromohm_<language>.qm) and Qt's for the standard buttons, chosen from
// the desktop's languages, with English as the fallback.
//
// Only texts are translated. The program never sets a default QLocale, so numbers
// keep its own format ("47,000.0") in every language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace chromohm {

// The languages the program has a translation for ("de", "es", "fr"), sorted.
QStringList available_languages();

// The first of ui_languages (most preferred first, in the forms
// QLocale::uiLanguages gives: "de", "de-DE", "de-Latn-DE", "de_AT") that the
// program has a translation for, region and script falling back to the bare
// language. English ends the search in English, and so does "C" or "POSIX" in
// first place (further on, Qt puts "C" after an unknown language, which is passed
// over), as does a list with nothing the program has. Returns the translation's
// language ("de"), or an empty string for English.
QString pick_language(const QStringList& ui_languages);

// pick_language over the desktop's languages: QLocale::system().uiLanguages(),
// which on Linux follows LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
QString desktop_language();

// The program's translation into one language and Qt's own (qtbase_<language>.qm
// from Qt's translations directory), installed in the application while this
// lives. Needs the QCoreApplication to exist; create it before the first window,
// whose texts are looked up as it is built. An empty or unknown language installs
// nothing: English.
class InstalledTranslation {
public:
    explicit InstalledTranslation(const QString& language);
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    // The language installed; empty for English.
    const QString& language() const { return language_; }
    // Whether Qt's own translation for it was found and installed too.
    bool has_qt_translation() const { return has_qt_; }

private:
    QTranslator program_;
    QTranslator qt_;
    QString language_;
    bool has_qt_ = false;
};

} // namespace chromohm
