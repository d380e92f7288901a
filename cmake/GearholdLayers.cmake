# One library per folder of src/. Each layer may use only the layers named in
# gh_layer(... USES ...); the check below fails the build when a source file
# includes a header of a layer it may not use, or SDL/OpenGL from a headless layer.

set(GH_HEADLESS_LAYERS core game sim)

# gh_layer(NAME USES dep1 dep2 ... [SYSTEM lib ...])
function(gh_layer name)
  cmake_parse_arguments(L "" "" "USES;SYSTEM" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(gh_${name} STATIC ${sources})
    set(scope PUBLIC)
    target_link_libraries(gh_${name} PRIVATE gh_warnings)
  else()
    # a layer without code yet: an interface target keeps the dependents linking
    add_library(gh_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(gh_${name} ${scope} "${GH_SOURCE_DIR}/src")
  foreach(dep IN LISTS L_USES)
    target_link_libraries(gh_${name} ${scope} gh_${dep})
  endforeach()
  if(L_SYSTEM)
    target_link_libraries(gh_${name} ${scope} ${L_SYSTEM})
  endif()
  set(allowed ${name} ${L_USES})
  # layers reached through the ones we use are allowed too
  foreach(dep IN LISTS L_USES)
    get_property(inherited GLOBAL PROPERTY GH_LAYER_ALLOWED_${dep})
    list(APPEND allowed ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY GH_LAYER_ALLOWED_${name} "${allowed}")
  set(headless OFF)
  if(name IN_LIST GH_HEADLESS_LAYERS)
    set(headless ON)
  endif()
  string(REPLACE ";" "," allowed_csv "${allowed}")
  add_custom_target(gh_${name}_layer_check
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DALLOWED=${allowed_csv} -DHEADLESS=${headless}
            -DDIR=${CMAKE_CURRENT_SOURCE_DIR} -P "${GH_SOURCE_DIR}/cmake/CheckLayer.cmake"
    COMMENT "Checking the includes of layer ${name}")
  add_dependencies(gh_${name} gh_${name}_layer_check)
endfunction()
