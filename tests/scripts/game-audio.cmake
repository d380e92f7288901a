# Run by ctest: cmake -DGAME=... -DSOURCE=... -DWORK=... -DDRIVER=... -P game-audio.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/xdg")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/xdg
          SDL_AUDIODRIVER=${DRIVER} LIBGL_ALWAYS_SOFTWARE=1
          "${GAME}" --frames 10
  WORKING_DIRECTORY "${SOURCE}"
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the game exited with ${code} (audio driver ${DRIVER})")
endif()
set(log "${WORK}/xdg/Gearhold/logs.txt")
if(NOT EXISTS "${log}")
  message(FATAL_ERROR "no log at ${log}")
endif()
file(READ "${log}" text)

function(expect pattern)
  string(FIND "${text}" "${pattern}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log lacks \"${pattern}\" (audio driver ${DRIVER}):\n${text}")
  endif()
endfunction()
function(expect_not pattern)
  string(FIND "${text}" "${pattern}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the log has \"${pattern}\" (audio driver ${DRIVER}):\n${text}")
  endif()
endfunction()

expect("SDL_mixer_version - CompiledVersion: ")
expect("Default cursors initialized.")
expect("[engine] engineUpdateControllers()")
expect("arLoad(\"data/interface-area.dat\").")
expect_not("arLoad(data/interface-area.dat) file not found.")
expect_not("[audio][audioLoadSound] file not found?")
if(DRIVER STREQUAL "nonexistent")
  expect("[error] [audio] audioInit failed (")
  expect("Audio DISABLED.")
else()
  expect_not("audioInit failed")
endif()
