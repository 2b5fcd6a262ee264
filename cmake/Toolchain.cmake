# Compiler settings for everything in the build tree, JUCE included.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Exact comparisons of snapped parameter values and the checks for NaN need plain IEEE arithmetic:
# no fused multiply-add, and never fast-math.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-dangling-pointer) # a false alarm in JUCE's ListenerList
endif()

# Leave out of each binary what it doesn't use of JUCE, such as the hosting code in the plug-in.
if(APPLE)
    add_link_options(LINKER:-dead_strip)
else()
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections)
endif()

set(ZEL_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(ZEL_SANITIZERS)
    add_compile_options(-fsanitize=${ZEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZEL_SANITIZERS})
endif()
