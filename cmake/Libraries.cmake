find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(TBB REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET sdl2 x11 glesv2 bullet freetype2 harfbuzz libcurl stb)
# Recast and Detour come without a pkg-config file; their headers sit in a folder of their own.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

# What may show in the engine's public headers.
add_library(public-libraries INTERFACE)
target_include_directories(public-libraries INTERFACE src)
target_link_libraries(public-libraries INTERFACE glm::glm fmt::fmt)
target_compile_definitions(public-libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the engine's own source files see.
add_library(private-libraries INTERFACE)
target_link_libraries(private-libraries INTERFACE PkgConfig::System TBB::tbb nlohmann_json::nlohmann_json Threads::Threads
                      ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
target_include_directories(private-libraries INTERFACE ${RECAST_INCLUDE_DIR})

# The fonts stay where their packages put them; the game says so at start-up when one is missing.
function(korvel_font variable file)
    find_file(${variable} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES opentype/league-spartan truetype/noto NO_DEFAULT_PATH)
    if(${variable})
        set(file ${${variable}})
    endif()
    set_property(SOURCE src/engine/ui/text/Font.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${variable}="${file}")
endfunction()
korvel_font(KORVEL_TEXT_FONT LeagueSpartan-Black.otf)
korvel_font(KORVEL_EMOJI_FONT NotoColorEmoji.ttf)

# So does the table of countries.
find_file(KORVEL_COUNTRY_TABLE iso_3166-1.json PATHS /usr/share /usr/local/share PATH_SUFFIXES iso-codes/json NO_DEFAULT_PATH)
set_property(SOURCE src/engine/platform/Countries.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             KORVEL_COUNTRY_TABLE="${KORVEL_COUNTRY_TABLE}")
