// The module the program loads when it first reads a photo (loader.h): the reader
// and OpenCV come with it.
#include "module.h"

#include "decode.h"

namespace {

photo::Problem decode_into(const QString& path, QImage* image) {
    photo::Decoded decoded = photo::decode_file(path);
    if (image != nullptr)
        *image = std::move(decoded.image);
    return decoded.problem;
}

const photo::ModuleApi kApi{photo::kModuleApiVersion, &decode_into, &photo::read_file, &photo::read_bytes,
                            &photo::read_image};

} // namespace

extern "C" __attribute__((visibility("default"))) const photo::ModuleApi* chromohm_photo_module() {
    return &kApi;
}
