// The maker's web page and mail address, fixed when the program is built.
#pragma once

#include <string>

namespace platform {

// The web page, an https address ending in "/Resistor/".
std::string web_address();
// The mail address alone, as the About box shows it.
std::string mail_address();
// "mailto:" followed by the mail address, as handed to the desktop.
std::string mail_to_address();

} // namespace platform
