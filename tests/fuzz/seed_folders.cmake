# Every folder of seeds in the corpus belongs to a fuzz target: the seeds of a target that was never
# declared, or whose folder name is mistyped, would otherwise lie there unread by the tests and the fuzzer
# alike. tests/fuzz/CMakeLists.txt calls the check with the targets it declares; scripts/fuzz.sh runs this
# file as a script before it builds, with CORPUS (the corpus folder) and TARGETS (the targets' names).

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# tarvenix_check_seed_folders(corpus targets): stops with the folders of the corpus that no target has.
function(tarvenix_check_seed_folders corpus targets)
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${corpus} ${corpus}/*)
    set(strays)
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY ${corpus}/${folder} AND NOT folder IN_LIST targets)
            list(APPEND strays ${folder})
        endif()
    endforeach()
    if(strays)
        list(JOIN strays "\n  " named)
        message(FATAL_ERROR "These folders of seeds in ${corpus} have no fuzz target:\n  ${named}\n"
            "Declare each target with tarvenix_fuzz_target(NAME source...) in tests/fuzz/CMakeLists.txt, or "
            "move its seeds to the folder of the target they are for.")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    tarvenix_check_seed_folders("${CORPUS}" "${TARGETS}")
endif()
