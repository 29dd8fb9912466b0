// What the photo module offers the program: one table of functions, looked up by
// name when the module is loaded. Program and module are built together, so the
// table passes the reader's own types; its version guards against a stale module.
#pragma once

#include "reader.h"

#include <QByteArray>
#include <QString>

class QImage; // the module's own business: the program need not link QtGui for it

namespace photo {

inline constexpr int kModuleApiVersion = 2;

struct ModuleApi {
    int version;
    // The image in the file, decoded as the reader decodes it (decode.h), into *image.
    Problem (*decode_file)(const QString& path, QImage* image);
    Reading (*read_file)(const QString& path, const Options& options);
    Reading (*read_bytes)(const QByteArray& bytes, const Options& options);
    Reading (*read_image)(const QImage& image, const Options& options);
};

// The name the module's table is looked up by.
inline constexpr const char* kModuleEntry = "chromohm_photo_module";

} // namespace photo
