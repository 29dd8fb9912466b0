# Private fontconfig set-ups for the tests: a desktop with DejaVu alone (no
# Liberation faces) and one without any font. A test runs under one by
# FONTCONFIG_FILE=${CHROMOHM_FONTS_DEJAVU_ALONE} or ${CHROMOHM_FONTS_NONE}.
# Neither reads the system's rules, so the fonts measure the same on every
# machine (and DejaVu unhinted, as it was when its captions wrapped).
set(_fonts ${CMAKE_BINARY_DIR}/testing/fonts)
set(CHROMOHM_FONTS_DEJAVU_ALONE ${_fonts}/dejavu-alone.conf)
set(CHROMOHM_FONTS_NONE ${_fonts}/none.conf)
file(MAKE_DIRECTORY ${_fonts}/empty)
foreach(setup "dejavu-alone;/usr/share/fonts/truetype/dejavu" "none;${_fonts}/empty")
    list(GET setup 0 name)
    list(GET setup 1 dir)
    file(CONFIGURE OUTPUT ${_fonts}/${name}.conf CONTENT
"<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">
<fontconfig>
  <dir>${dir}</dir>
  <cachedir>${_fonts}/cache-${name}</cachedir>
</fontconfig>
")
endforeach()
