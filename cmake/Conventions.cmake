# Compiler settings, and the functions through which every folder declares its target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# corvana_library(<name> <dependency>...): the sources of the calling folder as one static library.
function(corvana_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# corvana_tests(<name> <dependency>...): the sources of the calling folder as one test program.
function(corvana_tests name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE corvana_test_main ${ARGN})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# corvana_fuzzer(<name> <dependency>...): <name>_fuzzer.cpp as a libFuzzer program, which scripts/fuzz runs.
function(corvana_fuzzer name)
    add_executable(${name}_fuzzer ${name}_fuzzer.cpp)
    target_link_libraries(${name}_fuzzer PRIVATE corvana_test_support ${ARGN})
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name}_fuzzer)
endfunction()

# corvana_benchmarks(<area> <dependency>...): the sources of the calling folder as one program, which scripts/bench runs.
function(corvana_benchmarks area)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${area}_benchmarks ${sources})
    target_link_libraries(${area}_benchmarks PRIVATE corvana_benchmark_harness ${ARGN})
    add_dependencies(benchmarks ${area}_benchmarks)
endfunction()
