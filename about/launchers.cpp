#include "about/launchers.h"

// Placeholders until the launchers exist.
void OpenWebPage() {}
void OpenMailTo() {}
