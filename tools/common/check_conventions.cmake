# Checks the command-line conventions of a developer tool:
#   cmake -DTOOL=path -DNAME=name [-DBAD_1=a|b ...] -P check_conventions.cmake
# --help prints the usage to stdout and exits 0; an unknown option, and each BAD_n argument
# list ("|" between arguments), prints the usage to stderr and exits 2.
function(run_tool)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 60)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(fail what)
  message(FATAL_ERROR "${NAME} ${what}\nexit: ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endfunction()

run_tool(--help)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: ${NAME} " OR NOT err STREQUAL "")
  fail("--help: want exit 0, the usage on stdout and nothing on stderr")
endif()

set(cases "--no-such-option")
foreach(n RANGE 1 9)
  if(DEFINED BAD_${n})
    list(APPEND cases "${BAD_${n}}")
  endif()
endforeach()
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" args "${case}")
  run_tool(${args})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^${NAME}: [^\n]+\nusage: ${NAME} " OR NOT out STREQUAL "")
    fail("${case}: want exit 2, why and the usage on stderr and nothing on stdout")
  endif()
endforeach()
