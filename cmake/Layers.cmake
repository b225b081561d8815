# The standard and vector headers that nearly every file needs, compiled once for all targets.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_compile_definitions(precompiled PRIVATE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <unordered_map> <variant> <vector> <boost/describe.hpp> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(use_precompiled_headers target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_layer(<name> FOLDERS <below src>... [USES <layer>...])
# A layer's include path holds links to its own folders and those of the layers it uses, and nothing else: an include
# that runs the wrong way does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
    set(include_root ${CMAKE_BINARY_DIR}/include/${name})
    add_library(${name} STATIC ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${layer_USES})
    use_precompiled_headers(${name})

    set(CURRENT_TARGET ${name})
    foreach(folder IN LISTS layer_FOLDERS)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${include_root}/${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Adds this folder's sources to the target being defined, then those of its subfolders.
function(add_sources)
    target_sources(${CURRENT_TARGET} PRIVATE ${ARGN})
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# use_libraries(<library>... [HEADERS <subfolder of the system's include folder>...])
# Links libraries, and puts their headers in reach of this folder's sources only.
function(use_libraries)
    cmake_parse_arguments(PARSE_ARGV 0 library "" "" "HEADERS")
    target_link_libraries(${CURRENT_TARGET} PRIVATE ${library_UNPARSED_ARGUMENTS})
    file(GLOB sources *.cpp)
    foreach(folder IN LISTS library_HEADERS)
        find_path(HEADERS_OF_${folder} ${folder} REQUIRED)
        set_property(SOURCE ${sources} TARGET_DIRECTORY ${CURRENT_TARGET}
            APPEND PROPERTY COMPILE_OPTIONS -isystem${HEADERS_OF_${folder}}/${folder})
    endforeach()
endfunction()
