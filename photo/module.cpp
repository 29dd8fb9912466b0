// The module the program loads when it first reads a photo (loader.h): the reader
// and OpenCV come with it.
#include "module.h"

#include "decode.h"

namespace {

const photo::ModuleApi kApi{photo::kModuleApiVersion, &photo::read_file, &photo::read_bytes,
                            &photo::read_image};

} // namespace

extern "C" __attribute__((visibility("default"))) const photo::ModuleApi* chromohm_photo_module() {
    return &kApi;
}
