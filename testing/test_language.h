// The language the GUI test programs run in: CHROMOHM_TEST_LANGUAGE=de installs the
// program's German translation for the whole run (the layout tests run so for every
// language); unset, the tests run in English.
#pragma once

#include "translations/translations.h"

#include <QString>
#include <cstdio>
#include <optional>

namespace chromohm::test {

// Installs the translation CHROMOHM_TEST_LANGUAGE names into `translation`, which
// keeps it installed while it lives. False, having said why, when the program has
// no translation into that language.
inline bool install_test_language(std::optional<InstalledTranslation>& translation) {
    const QString language = qEnvironmentVariable("CHROMOHM_TEST_LANGUAGE");
    if (language.isEmpty())
        return true;
    translation.emplace(language);
    if (translation->language() == language)
        return true;
    std::fprintf(stderr, "no translation into %s\n", qPrintable(language));
    return false;
}

} // namespace chromohm::test
