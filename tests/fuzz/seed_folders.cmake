# The configuration's check of the fuzz targets against their seeds (seed_folders.sh, which scripts/fuzz.sh
# runs too): it stops with the script's refusal, naming each folder of seeds without its target and each
# declared target without seeds. tests/fuzz/CMakeLists.txt calls it with the targets it declares; the tests
# run this file as a script with CORPUS (the corpus folder) and TARGETS (the targets' names).

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# tarvenix_check_seed_folders(corpus targets): stops with what seed_folders.sh refuses.
function(tarvenix_check_seed_folders corpus targets)
    list(JOIN targets " " declared)
    execute_process(COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/seed_folders.sh ${corpus} "${declared}"
        RESULT_VARIABLE code ERROR_VARIABLE why)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${why}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    tarvenix_check_seed_folders("${CORPUS}" "${TARGETS}")
endif()
