# Private fontconfig set-ups for the tests: the desktop with DejaVu alone (no
# Liberation faces) and a desktop without any font. A test runs under one by
# FONTCONFIG_FILE=${CHROMOHM_FONTS_DEJAVU_ALONE} or ${CHROMOHM_FONTS_NONE}.
set(_fonts ${CMAKE_BINARY_DIR}/testing/fonts)
set(CHROMOHM_FONTS_DEJAVU_ALONE ${_fonts}/dejavu-alone.conf)
set(CHROMOHM_FONTS_NONE ${_fonts}/none.conf)
if(NOT EXISTS ${CHROMOHM_FONTS_NONE})
    file(MAKE_DIRECTORY ${_fonts}/empty)
    # The system's rules (aliases such as sans-serif, hinting) with only the
    # given font directory.
    foreach(setup "dejavu-alone;/usr/share/fonts/truetype/dejavu" "none;${_fonts}/empty")
        list(GET setup 0 name)
        list(GET setup 1 dir)
        file(WRITE ${_fonts}/${name}.conf
"<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">
<fontconfig>
  <dir>${dir}</dir>
  <cachedir>${_fonts}/cache-${name}</cachedir>
  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>
</fontconfig>
")
    endforeach()
endif()
