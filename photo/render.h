// Test photos the tests make themselves: a resistor drawn in the program's band
// colours (bands/palette.h) on a carbon-film part's beige body, lying on a lit board with two lamps
// reflected in it, leads to the edges, then turned, blurred, noisy, under a tinted
// light; the caller adds JPEG's artefacts by saving it.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace photo {

struct Scene {
    std::vector<int> bands; // palette indices in order from the left end
    int width = 640, height = 480;
    float angle = 0;    // degrees, clockwise
    float length = 150; // the body's length in pixels
    float centre_x = 320, centre_y = 240;
    float blur = 0.8f;            // Gaussian sigma in pixels
    float noise = 3;              // standard deviation, 0..255
    std::uint32_t seed = 1;       // of the noise
    float light[3] = {1, 1, 1};   // the light's tint, per channel
    bool lamps = true;            // two lamp reflections on the board
    bool second_resistor = false; // another one, parallel, below it
    bool resistor = true;         // false: the board alone
};

// The pixels, 8-bit RGB, width * 3 bytes a row.
std::vector<std::uint8_t> render(const Scene& scene);

// The same pixels as an image of its own (Format_RGB888).
QImage render_image(const Scene& scene);

} // namespace photo
