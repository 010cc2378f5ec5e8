# Helpers that declare the project's targets.

# Sets `variable` to every source file below the given folders.
function(pictoduel_glob variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The third-party headers that nearly every file needs. None of ours is listed: editing one would rebuild everything.
set(PICTODUEL_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Declares one layer of the game and the target `pictoduel::<name>` that links all of it. Components register
# themselves from static initialisers, so the linker must not drop the files that nothing names.
function(pictoduel_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "SOURCES;USES;LIBRARIES")
    add_library(pictoduel_${name} STATIC ${LAYER_SOURCES})
    target_link_libraries(pictoduel_${name} PUBLIC pictoduel_common PRIVATE ${LAYER_LIBRARIES})
    target_precompile_headers(pictoduel_${name} PRIVATE ${PICTODUEL_COMMON_HEADERS})

    add_library(pictoduel_${name}_whole INTERFACE)
    add_library(pictoduel::${name} ALIAS pictoduel_${name}_whole)
    target_link_libraries(pictoduel_${name}_whole INTERFACE
        "$<LINK_LIBRARY:WHOLE_ARCHIVE,pictoduel_${name}>" ${LAYER_USES})
endfunction()

# Builds src/platform/modules/<name> as a module that the platform loads on first use, linked with the given libraries.
function(pictoduel_add_module name)
    pictoduel_glob(sources platform/modules/${name})
    add_library(pictoduel-${name} MODULE ${sources})
    set_target_properties(pictoduel-${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
    target_link_libraries(pictoduel-${name} PRIVATE pictoduel_common ${ARGN})
    add_dependencies(pictoduel_platform_whole pictoduel-${name})
endfunction()
