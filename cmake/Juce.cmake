# zel_juce: JUCE's modules, compiled once and shared by the plug-in, the host, the tests and the benchmark.
# ZEL_WARNINGS: the warning flags for our own sources.

find_package(JUCE CONFIG REQUIRED)
if(NOT JUCE_VERSION_MAJOR EQUAL 7)
    message(FATAL_ERROR "JUCE 7 is required, but ${JUCE_DIR} holds ${JUCE_VERSION}")
endif()

add_library(zel_juce STATIC)
target_link_libraries(zel_juce PRIVATE juce::juce_audio_utils juce::juce_dsp)

# Debian's JUCE uses the system's image libraries in place of bundled copies.
if(TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_link_libraries(zel_juce PRIVATE juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()

target_compile_definitions(zel_juce PRIVATE
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1
    JUCE_DISPLAY_SPLASH_SCREEN=0 # allowed under JUCE's GPLv3 terms
    JUCE_MODAL_LOOPS_PERMITTED=1 # lets the tests run the message loop
    JUCE_PLUGINHOST_VST3=1
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

# JUCE's number parsers overflow on an absurd count of digits. With wrap-around defined they only return a wrong
# number, which is then clamped like any other.
target_compile_options(zel_juce PRIVATE -fwrapv)

target_compile_definitions(zel_juce INTERFACE $<TARGET_PROPERTY:zel_juce,COMPILE_DEFINITIONS>)
target_include_directories(zel_juce SYSTEM INTERFACE $<TARGET_PROPERTY:zel_juce,INCLUDE_DIRECTORIES>)

get_target_property(ZEL_WARNINGS juce::juce_recommended_warning_flags INTERFACE_COMPILE_OPTIONS)
option(ZEL_WARNINGS_AS_ERRORS "Fail the build on a warning in our own code" OFF)
if(ZEL_WARNINGS_AS_ERRORS)
    list(APPEND ZEL_WARNINGS -Werror)
endif()
