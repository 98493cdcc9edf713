# kinemo-shots on an experiment it cannot read: the reader's message and the tool's own go to
# the error output and it stops with status 1, instead of waiting on a box nobody sees.
execute_process(COMMAND ${TOOL} ${EXPERIMENT} ${OUT}
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "kinemo-shots ${EXPERIMENT}: status '${status}', not 1\n${err}")
endif()
string(REGEX MATCHALL "kinemo-shots: " lines "${err}")
list(LENGTH lines count)
if(NOT err MATCHES "cannot read" OR count LESS 2)
  message(FATAL_ERROR "kinemo-shots ${EXPERIMENT}: wants the reader's message and its own\n${err}")
endif()
