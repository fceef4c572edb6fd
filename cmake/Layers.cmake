# The game is built in layers: engine < core < rewards < shell < one module per activity folder < game.
# Each layer's target sees only its own folder and the folders of what it links: its include path is
# a small tree of links made in the build folder, so an include of a higher layer does not compile.

# Warnings that the game's own code builds clean of; MOONPUFFS_WERROR makes them errors (CI sets it).
# Designated initializers leave fields at their defaults on purpose.
set(MOONPUFFS_WARNINGS -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false overlaps and sizes inside std::string copies at -O2.
  list(APPEND MOONPUFFS_WARNINGS -Wno-restrict -Wno-stringop-overflow)
endif()
if(MOONPUFFS_WERROR)
  list(APPEND MOONPUFFS_WARNINGS -Werror)
endif()

# The platform a build is for: "web" under emscripten, "desktop" otherwise. A source named X.web.cpp
# is built only for the browser and X.desktop.cpp only for the desktop; every other file for both.
if(EMSCRIPTEN)
  set(MOONPUFFS_PLATFORM web)
  set(MOONPUFFS_OTHER_PLATFORM desktop)
else()
  set(MOONPUFFS_PLATFORM desktop)
  set(MOONPUFFS_OTHER_PLATFORM web)
endif()
function(moonpuffs_platform_sources var)
  list(FILTER ${var} EXCLUDE REGEX "\\.${MOONPUFFS_OTHER_PLATFORM}\\.cpp$")
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

# A folder of links to the given source folders (paths relative to the source root).
function(moonpuffs_include_view target)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder ${ARGN})
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${view}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()

# A layer: every .cpp below its folder, seeing its own folder and what it links.
function(moonpuffs_layer name)
  cmake_parse_arguments(L "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  moonpuffs_platform_sources(sources)
  add_library(moonpuffs_${name} STATIC ${sources})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  moonpuffs_include_view(moonpuffs_${name} ${folder})
  target_link_libraries(moonpuffs_${name} PUBLIC ${L_DEPENDS})
  target_compile_options(moonpuffs_${name} PRIVATE ${MOONPUFFS_WARNINGS})
endfunction()

# A module below petcare/ or minigames/: sees engine, core, rewards, shell, its own folder and the
# modules it names (DEPENDS takes folder names: `moonpuffs_library(items)` is DEPENDS items).
function(moonpuffs_module name)
  cmake_parse_arguments(M "" "" "DEPENDS" ${ARGN})
  set(deps moonpuffs_shell)
  foreach(d ${M_DEPENDS})
    list(APPEND deps moonpuffs_${d})
  endforeach()
  moonpuffs_layer(${name} DEPENDS ${deps})
  set_property(GLOBAL APPEND PROPERTY MOONPUFFS_MODULES moonpuffs_${name})
endfunction()

# A folder with activities: besides being a module, it defines MOONPUFFS_ACTIVITIES(name), which the
# game layer calls at start-up.
function(moonpuffs_activity name)
  moonpuffs_module(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY MOONPUFFS_ACTIVITY_FOLDERS ${name})
endfunction()

# A module that activities share (price lists, shelves, cabinets): no activities of its own.
function(moonpuffs_library name)
  moonpuffs_module(${name} ${ARGN})
endfunction()
