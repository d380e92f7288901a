# The layout-area converter: the committed data/interface-area.dat is what the
# listing compiles to, and both directions round-trip byte for byte.
if(TARGET gearhold-areas)
  add_test(NAME AreasConverter.RoundTripAndRefusals
    COMMAND ${CMAKE_COMMAND}
      -DTOOL=$<TARGET_FILE:gearhold-areas>
      -DSOURCE=${GH_SOURCE_DIR}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/areas-roundtrip
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/areas-roundtrip.cmake)
  set_tests_properties(AreasConverter.RoundTripAndRefusals PROPERTIES LABELS gui)
endif()
