# Runs the start pictures' tool (TOOL) under the font set-up FONTS, which lacks their font, and
# checks that it fails, names the font and its package, gives the reason REASON (which shows the
# set-up is the one meant), and writes no bundle (BUNDLE).
file(REMOVE ${BUNDLE})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${FONTS} QT_QPA_PLATFORM=offscreen
          ASAN_OPTIONS=detect_leaks=0 ${TOOL} ${BUNDLE}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
message(STATUS "exit: ${result}\n${errors}")
if(result EQUAL 0)
  message(FATAL_ERROR "the tool succeeded without the pictures' font")
endif()
foreach(expected IN ITEMS "\"Liberation Sans\"" "fonts-liberation2" "${REASON}")
  string(FIND "${errors}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the tool's message does not name ${expected}")
  endif()
endforeach()
if(EXISTS ${BUNDLE})
  message(FATAL_ERROR "the tool wrote a bundle without the pictures' font")
endif()
