# Run by ctest: cmake -DTOOL=... -DSOURCE=... -DWORK=... -P areas-roundtrip.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run expected_code)
  execute_process(COMMAND "${TOOL}" ${ARGN} RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "gearhold-areas ${ARGN}: exit ${code}, expected ${expected_code}\n${err}")
  endif()
endfunction()

function(same a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${a}" "${b}" RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()

# The committed layout file is exactly what its listing compiles to.
set(dat "${SOURCE}/data/interface-area.dat")
run(0 compile "${SOURCE}/assets-src/areas/interface-area.txt" "${WORK}/compiled.dat")
same("${WORK}/compiled.dat" "${dat}")

# Binary -> text -> binary gives the same bytes; text -> binary -> text the same text.
run(0 list "${dat}" "${WORK}/listed.txt")
run(0 compile "${WORK}/listed.txt" "${WORK}/again.dat")
same("${WORK}/again.dat" "${dat}")
run(0 list "${WORK}/again.dat" "${WORK}/listed-again.txt")
same("${WORK}/listed.txt" "${WORK}/listed-again.txt")

# Quoted names, an empty domain, the unused values and extreme numbers survive too.
file(WRITE "${WORK}/odd.txt" "domain \"with blank\"\n  \"a b\" -2147483648 2147483647 0 1 var 1 2 3 4\n  \"\" 1 2 3 4\n  \"var\" 0 0 0 0\ndomain empty\n")
run(0 compile "${WORK}/odd.txt" "${WORK}/odd.dat")
run(0 list "${WORK}/odd.dat" "${WORK}/odd-listed.txt")
run(0 compile "${WORK}/odd-listed.txt" "${WORK}/odd-again.dat")
same("${WORK}/odd.dat" "${WORK}/odd-again.dat")
file(SIZE "${WORK}/odd.dat" size)
math(EXPR expected "4 + 2 * 37 + 3 * 68")
if(NOT size EQUAL expected)
  message(FATAL_ERROR "odd.dat has ${size} bytes, expected ${expected}")
endif()

# Bad listings are refused with exit code 2 and nothing is written.
set(bad_listings
  "  entry 1 2 3 4\n"
  "domain a\n  entry 1 2 3\n"
  "domain a\n  entry 1 2 x 4\n"
  "domain a\n  entry 1 2 3 2147483648\n"
  "domain a\n  entry 1 2 3 4 var 1 2\n"
  "domain \"unclosed\n"
  "domain 123456789012345678901234567890123\n")
set(i 0)
foreach(text IN LISTS bad_listings)
  math(EXPR i "${i} + 1")
  file(WRITE "${WORK}/bad${i}.txt" "${text}")
  run(2 compile "${WORK}/bad${i}.txt" "${WORK}/bad${i}.dat")
  if(EXISTS "${WORK}/bad${i}.dat")
    message(FATAL_ERROR "bad listing ${i} still wrote a layout file")
  endif()
endforeach()

# A missing layout file is a read error (malformed ones are refused by the
# reader itself, tested with the layout store).
run(1 list "${WORK}/missing.dat" "${WORK}/missing.txt")
