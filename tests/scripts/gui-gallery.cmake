# Run by ctest: cmake -DGAME=... -DSOURCE=... -DWORK=... -P gui-gallery.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/xdg")
set(artefacts "$ENV{GH_ARTEFACTS}")
if(NOT artefacts)
  set(artefacts "${WORK}")
endif()
file(MAKE_DIRECTORY "${artefacts}")

# Runs the gallery with a script; the last frame goes to `shot`.
function(gallery name script)
  file(WRITE "${WORK}/${name}.txt" "${script}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/xdg
            SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
            "${GAME}" --gallery --frames 12 --script "${WORK}/${name}.txt"
            --screenshot "${artefacts}/${name}.png"
    WORKING_DIRECTORY "${SOURCE}"
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the gallery (${name}) exited with ${code}")
  endif()
  if(NOT EXISTS "${artefacts}/${name}.png")
    message(FATAL_ERROR "no screenshot ${artefacts}/${name}.png")
  endif()
endfunction()

# "r,g,b" of one pixel, read by ImageMagick.
function(pixel file x y out)
  execute_process(COMMAND convert "${file}" -format "%[fx:int(255*p{${x},${y}}.r+0.5)],%[fx:int(255*p{${x},${y}}.g+0.5)],%[fx:int(255*p{${x},${y}}.b+0.5)]" info:
    OUTPUT_VARIABLE rgb RESULT_VARIABLE code OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "ImageMagick could not read ${file}")
  endif()
  set(${out} "${rgb}" PARENT_SCOPE)
endfunction()

# The pointer rests on the tooltip button of the tooltips section.
# It is moved there every frame, so no stray pointer motion of the display can win.
set(rest "")
foreach(frame RANGE 2 11)
  string(APPEND rest "${frame} move 560 400\n")
endforeach()
gallery(gui-gallery "${rest}")
file(READ "${WORK}/xdg/Gearhold/logs.txt" log)
string(FIND "${log}" "[error]" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the gallery logged an error:\n${log}")
endif()
pixel("${artefacts}/gui-gallery.png" 300 630 page)
if(NOT page STREQUAL "180,186,192")
  message(FATAL_ERROR "the empty page area is ${page}, not the layout colour")
endif()
pixel("${artefacts}/gui-gallery.png" 530 430 tip)
string(REPLACE "," ";" tip "${tip}")
list(GET tip 0 tipRed)
if(tipRed GREATER 100)
  message(FATAL_ERROR "no tooltip box under the pointer (${tip})")
endif()

# Done with the note field, close the sub-page, then Escape closes the page.
gallery(gui-gallery-closed "2 click 933 329\n4 click 962 456\n7 key Escape\n")
pixel("${artefacts}/gui-gallery-closed.png" 300 630 closed)
if(closed STREQUAL "180,186,192")
  message(FATAL_ERROR "Escape left the page open")
endif()
