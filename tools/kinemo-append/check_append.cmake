# kinemo-append refuses a program that already carries an experiment and leaves OUTPUT
# alone; with --replace it says so and writes what a first append writes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(append want err)
  execute_process(COMMAND ${APPEND} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE stderr TIMEOUT 60)
  if(NOT rc EQUAL want OR NOT stderr MATCHES "${err}")
    message(FATAL_ERROR "kinemo-append ${ARGN}: want exit ${want}, stderr ~ '${err}'\n"
                        "exit: ${rc}\nstderr:\n${stderr}")
  endif()
endfunction()

append(0 "^$" ${PROGRAM} ${EXPERIMENT} ${WORK}/once)
append(1 "once already carries an appended experiment; give --replace"
       ${WORK}/once ${EXPERIMENT} ${WORK}/twice)
if(EXISTS ${WORK}/twice)
  message(FATAL_ERROR "a refused append wrote its output")
endif()
append(0 "replacing an appended experiment of .*once" --replace ${WORK}/once ${EXPERIMENT}
       ${WORK}/twice)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/once ${WORK}/twice
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "--replace wrote other bytes than the first append")
endif()
