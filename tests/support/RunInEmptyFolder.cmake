# cmake -DEXE=<test program> -DDIR=<scratch folder> -P RunInEmptyFolder.cmake
# Runs a widget test from an empty working folder with KX_ARTIFACTS unset, as a
# developer runs it by hand, and fails when the test left anything there.
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
unset(ENV{KX_ARTIFACTS})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${EXE}" WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} failed: ${rc}")
endif()
file(GLOB left RELATIVE "${DIR}" "${DIR}/*")
if(left)
  message(FATAL_ERROR "${EXE} wrote into its working folder: ${left}")
endif()
file(REMOVE_RECURSE "${DIR}")
