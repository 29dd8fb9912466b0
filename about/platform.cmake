# The launchers' platform layer: plain C++, no Qt, so that it builds for Windows
# on its own (cross/ builds it with MinGW-w64 and tests it under Wine).
# Included by about/CMakeLists.txt and by cross/CMakeLists.txt.
set(CHROMOHM_WEB_ADDRESS "https://www.example.com/Resistor/"
    CACHE STRING "The maker's web page, opened from the Help menu and the About box")
set(CHROMOHM_MAIL_ADDRESS "chromohm@example.com"
    CACHE STRING "The maker's mail address, shown in the About box")

set(platform_dir ${CMAKE_CURRENT_LIST_DIR})

add_library(platform STATIC
    ${platform_dir}/addresses.cpp
    ${platform_dir}/registry.cpp
    ${platform_dir}/sysinfo.cpp
)
if(WIN32)
    target_sources(platform PRIVATE ${platform_dir}/win32_platform.cpp)
    target_link_libraries(platform PUBLIC advapi32 shell32 user32)
else()
    target_sources(platform PRIVATE ${platform_dir}/viewer_registry.cpp)
endif()
target_include_directories(platform PUBLIC ${platform_dir}/..)
target_compile_definitions(platform PRIVATE
    CHROMOHM_WEB_ADDRESS="${CHROMOHM_WEB_ADDRESS}"
    CHROMOHM_MAIL_ADDRESS="${CHROMOHM_MAIL_ADDRESS}"
)

# An in-memory registry, for tests.
add_library(platform_testing STATIC ${platform_dir}/memory_registry.cpp)
target_link_libraries(platform_testing PUBLIC platform)
