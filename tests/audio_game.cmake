# The real game with and without a sound device: it starts, runs its frames and
# quits cleanly either way, and its log tells which.
if(TARGET gearhold)
  foreach(driver dummy nonexistent)
    add_test(NAME GameAudio.StartsWithDriver_${driver}
      COMMAND ${GH_OWN_DISPLAY} ${CMAKE_COMMAND}
        -DGAME=$<TARGET_FILE:gearhold>
        -DSOURCE=${GH_SOURCE_DIR}
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/game-audio-${driver}
        -DDRIVER=${driver}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/game-audio.cmake)
    set_tests_properties(GameAudio.StartsWithDriver_${driver} PROPERTIES LABELS engine)
  endforeach()
endif()
