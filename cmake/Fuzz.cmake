# The fuzzer, built by scripts/fuzz with Clang from only the files that the readers need.
file(GLOB sources CONFIGURE_DEPENDS
     tools/fuzz/*.cpp
     src/engine/Runtime.cpp src/engine/core/*.cpp src/engine/scene/*.cpp src/engine/storage/*.cpp
     src/engine/services/Settings.cpp
     src/game/core/data/GameData.cpp src/game/core/data/RecordRepair.cpp src/game/core/data/SaveLoadManager.cpp
     src/game/voxel/rubblex/data/FragmentFile.cpp)
list(FILTER sources EXCLUDE REGEX "/Polygon.cpp$")
add_executable(korvel-fuzz ${sources})
target_include_directories(korvel-fuzz PRIVATE tools)
target_link_libraries(korvel-fuzz PRIVATE public-libraries nlohmann_json::nlohmann_json)
target_precompile_headers(korvel-fuzz PRIVATE <engine/Precompiled.h>)
target_compile_options(korvel-fuzz PRIVATE -fsanitize=fuzzer -ffunction-sections)
target_link_options(korvel-fuzz PRIVATE -fsanitize=fuzzer -Wl,--gc-sections)
