# The toolkit gallery in the real game under the window system: it shows a
# tooltip where the pointer rests, closes its sub-page and page on request,
# and leaves its screenshots as artefacts to look at.
if(TARGET gearhold)
  add_test(NAME GuiGallery.ShowsEveryWidgetAndClosesItsTiers
    COMMAND ${GH_OWN_DISPLAY} ${CMAKE_COMMAND}
      -DGAME=$<TARGET_FILE:gearhold>
      -DSOURCE=${GH_SOURCE_DIR}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/gui-gallery
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/gui-gallery.cmake)
  # On a display of its own, so no other test moves the pointer it rests on the tooltip.
  set_tests_properties(GuiGallery.ShowsEveryWidgetAndClosesItsTiers PROPERTIES LABELS gui)
endif()
