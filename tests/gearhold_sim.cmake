# The headless simulator as players and scripts use it: exit codes, files it writes.
if(TARGET gearhold-sim)
  foreach(case usage bad_value refused_missing refused_garbage run_and_files same_seed private_folders game_over endless)
    add_test(NAME gearhold_sim_${case}
             COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:gearhold-sim> -DCASE=${case}
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/gearhold-sim-${case}
                     -P "${CMAKE_CURRENT_SOURCE_DIR}/sim/gearhold_sim_check.cmake")
    set_tests_properties(gearhold_sim_${case} PROPERTIES LABELS sim)
  endforeach()
endif()
