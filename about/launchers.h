#pragma once

// Hand the maker's web page, or a new mail to the maker, to the desktop's
// default programs. Failures are silent.
void OpenWebPage();
void OpenMailTo();
