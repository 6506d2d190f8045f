# cardgame_library(<name> [DEPS <targets>...])
# One static library per top folder, made of every .cpp below it. Headers are included
# as "<folder>/<path>.h" from the repository root. A folder with headers only yet becomes
# an interface library, so later folders can depend on it from the start.
function(cardgame_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY CARDGAME_LIBRARIES ${name})
endfunction()
