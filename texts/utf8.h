// UTF-8 text, as the tables and the band arithmetic hold it, as a QString.
#pragma once

#include <QString>
#include <string_view>

namespace chromohm {

inline QString qstr(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace chromohm
