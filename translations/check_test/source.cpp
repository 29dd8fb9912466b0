// Two marked texts: the sources the check's own test checks against.
#include <QtGlobal>

const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("demo", "Kept"),
    QT_TRANSLATE_NOOP("demo", "Added"),
};
