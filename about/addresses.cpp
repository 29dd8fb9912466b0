/*
 * Returns the web and mail addresses compiled in by the build; the mailto form is made from the
 * plain one.
 */
#include "about/addresses.h"

#ifndef CHROMOHM_WEB_ADDRESS
#error "CHROMOHM_WEB_ADDRESS is set by the build"
#endif
#ifndef CHROMOHM_MAIL_ADDRESS
#error "CHROMOHM_MAIL_ADDRESS is set by the build"
#endif

namespace platform {

std::string web_address() {
    return CHROMOHM_WEB_ADDRESS;
}
std::string mail_address() {
    return CHROMOHM_MAIL_ADDRESS;
}
std::string mail_to_address() {
    return "mailto:" + mail_address();
}

} // namespace platform
