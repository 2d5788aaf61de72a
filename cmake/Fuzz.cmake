# The fuzz build (POPFALL_FUZZ=ON): clang's libFuzzer with AddressSanitizer and UBSan. Every
# library is instrumented for coverage; only the fuzz targets link the fuzzer's main.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "POPFALL_FUZZ needs clang: -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# Unoptimised unity batches make a clean fuzz build several times quicker, short enough for CI;
# line tables keep the sanitizers' stack traces readable, and assertions stay on.
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O0 -gline-tables-only")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O0 -gline-tables-only")

# popfall_fuzzer(<name> DEPS <module>...): the target fuzz_<name> from fuzz/<name>.cpp.
function(popfall_fuzzer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(fuzz_${name} ${name}.cpp)
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
endfunction()
