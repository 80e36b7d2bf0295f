set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# A sanitizer's checks make the optimiser's work several times longer.
if(KORVEL_SANITIZE)
    set(KORVEL_OPTIMISE -O1)
else()
    set(KORVEL_OPTIMISE -O2)
endif()
if(NOT CMAKE_BUILD_TYPE)
    add_compile_options(${KORVEL_OPTIMISE} -g1)
endif()

# Fused operations would make a run differ from one processor to the next.
# Recipes name only the options they care about, hence the one warning that is off.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)

if(KORVEL_SANITIZE)
    add_compile_options(-fsanitize=${KORVEL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${KORVEL_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
