# Builds SOURCE with the companion into BUILT and fails unless it equals EXPECTED.
execute_process(COMMAND ${CLI} library build ${SOURCE} -o ${BUILT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "marzel-cli library build failed on ${SOURCE}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT} ${EXPECTED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${EXPECTED} is not what ${SOURCE} builds; rebuild it (docs/library.md)")
endif()
