# Writes a few real save games into OUT with the simulator SIM.
file(MAKE_DIRECTORY "${OUT}")
foreach(run "1905;2" "1960;1" "1980;6")
  list(GET run 0 year)
  list(GET run 1 turns)
  execute_process(COMMAND "${SIM}" --seed 7 --start-year ${year} --turns ${turns}
                          --save "${OUT}/start${year}.sav"
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gearhold-sim failed (${rc}) writing a seed save of ${year}")
  endif()
endforeach()
