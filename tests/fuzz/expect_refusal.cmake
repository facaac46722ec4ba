# Runs the command after "--" and passes when it fails, with an exit code other than 0, and says why on
# standard error in words that match EXPECTED: a refusal that is silent, or that comes as a success, fails.
# Usage: cmake -DEXPECTED=regex -P expect_refusal.cmake -- command [argument...]
set(command)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(after_dashes)
        # A semicolon would split the argument in two.
        string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${i}}")
        list(APPEND command "${argument}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()
if(NOT command)
    message(FATAL_ERROR "no command after --")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0)
    message(FATAL_ERROR "the command passed where it should have been refused:\n${out}${err}")
endif()
if(NOT err MATCHES "${EXPECTED}")
    message(FATAL_ERROR "the command failed (${code}) without saying \"${EXPECTED}\":\n${out}${err}")
endif()
message(STATUS "refused as expected (${code}): ${err}")
