# Modules: each folder of a layer is a static library that declares the modules it uses. The
# declared graph must stay acyclic (checked when CMake configures), and every source may include
# only headers of its own module and of the modules it reaches through its declared dependencies,
# never another module's internal/ folder (checked when the module builds). A new include that
# closes a circle therefore fails the build, and so does declaring the dependency that would allow it.

# popfall_module(<target> FOLDERS <folder>... [DEPS ...]): a static library of every source under
# the folders (relative to the calling CMakeLists.txt). DEPS may name modules, module groups and
# outside libraries.
function(popfall_module target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  set(files "")
  set(prefixes "")
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
    list(APPEND files ${found} ${headers})
    file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    list(APPEND prefixes ${prefix})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY POPFALL_MODULES ${target})
  set_property(GLOBAL PROPERTY POPFALL_FOLDERS_${target} ${prefixes})
  set_property(GLOBAL PROPERTY POPFALL_FILES_${target} ${files})
  set_property(GLOBAL PROPERTY POPFALL_DEPS_${target} ${ARG_DEPS})
endfunction()

# popfall_checked_program(<target> FILES <file>... DEPS ...): a program outside the layers (an
# example) whose includes are checked like a module's: only what DEPS reach, no internal/ folder.
function(popfall_checked_program target)
  cmake_parse_arguments(ARG "" "" "FILES;DEPS" ${ARGN})
  set(files "")
  foreach(file ${ARG_FILES})
    list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY POPFALL_PROGRAMS ${target})
  set_property(GLOBAL PROPERTY POPFALL_FILES_${target} ${files})
  set_property(GLOBAL PROPERTY POPFALL_DEPS_${target} ${ARG_DEPS})
endfunction()

# popfall_module_group(<target> <module>...): one name for a set of modules (a whole layer).
function(popfall_module_group target)
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${ARGN})
  set_property(GLOBAL PROPERTY POPFALL_GROUP_${target} ${ARGN})
endfunction()

# The modules a module's DEPS name directly, groups opened up, outside libraries left out.
function(_popfall_direct_deps module out)
  get_property(modules GLOBAL PROPERTY POPFALL_MODULES)
  get_property(deps GLOBAL PROPERTY POPFALL_DEPS_${module})
  set(result "")
  foreach(dep ${deps})
    get_property(group GLOBAL PROPERTY POPFALL_GROUP_${dep})
    if(group)
      list(APPEND result ${group})
    elseif(dep IN_LIST modules)
      list(APPEND result ${dep})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Depth-first walk that stops configuring at the first circle and records each module's reach.
function(_popfall_visit module path)
  if(module IN_LIST path)
    list(APPEND path ${module})
    list(JOIN path " -> " circle)
    message(FATAL_ERROR "Module dependencies form a circle: ${circle}")
  endif()
  get_property(done GLOBAL PROPERTY POPFALL_REACH_${module} SET)
  if(done)
    return()
  endif()
  list(APPEND path ${module})
  _popfall_direct_deps(${module} deps)
  set(reach ${module})
  foreach(dep ${deps})
    _popfall_visit(${dep} "${path}")
    get_property(dep_reach GLOBAL PROPERTY POPFALL_REACH_${dep})
    list(APPEND reach ${dep_reach})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY POPFALL_REACH_${module} ${reach})
endfunction()

# Call once, after every module is declared.
function(popfall_check_modules)
  get_property(modules GLOBAL PROPERTY POPFALL_MODULES)
  set(dir ${PROJECT_BINARY_DIR}/modules)
  set(table "")
  foreach(module ${modules})
    _popfall_visit(${module} "")
    get_property(prefixes GLOBAL PROPERTY POPFALL_FOLDERS_${module})
    foreach(prefix ${prefixes})
      string(APPEND table "${prefix} ${module}\n")
    endforeach()
  endforeach()
  file(WRITE ${dir}/folders.txt "${table}")
  get_property(programs GLOBAL PROPERTY POPFALL_PROGRAMS)
  foreach(program ${programs})
    _popfall_visit(${program} "")
  endforeach()
  foreach(module ${modules} ${programs})
    get_property(reach GLOBAL PROPERTY POPFALL_REACH_${module})
    get_property(files GLOBAL PROPERTY POPFALL_FILES_${module})
    list(JOIN reach "\n" reach_lines)
    list(JOIN files "\n" file_lines)
    file(WRITE ${dir}/${module}.reach "${reach_lines}\n")
    file(WRITE ${dir}/${module}.files "${file_lines}\n")
    add_custom_command(
      OUTPUT ${dir}/${module}.checked
      COMMAND ${CMAKE_COMMAND} -DMODULE=${module} -DROOT=${PROJECT_SOURCE_DIR} -DDIR=${dir}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
      DEPENDS ${files} ${dir}/${module}.reach ${dir}/folders.txt ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
      COMMENT "Checking the includes of ${module}"
      VERBATIM)
    add_custom_target(${module}_includes DEPENDS ${dir}/${module}.checked)
    add_dependencies(${module} ${module}_includes)
  endforeach()
endfunction()

# Every test runs without a display or a sound device.
set(POPFALL_TEST_ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")

# popfall_tests(<target> FOLDERS <folder>... [DEPS ...] [LABELS ...]): one GoogleTest executable;
# LABELS are ctest labels of all its tests.
function(popfall_tests target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;LABELS" ${ARGN})
  set(sources "")
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} popfall_test_support GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE POPFALL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # AddressSanitizer and UBSan watch the code under test; the test sources themselves compile
  # without them, which takes a third of the sanitizer build's time off. ThreadSanitizer keeps the
  # tests instrumented: their threads' accesses must be seen.
  # POPFALL_UNDER_ASAN tells them that the program still runs on AddressSanitizer's allocator.
  if(POPFALL_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    target_compile_definitions(${target} PRIVATE POPFALL_UNDER_ASAN=1)
  endif()
  set(label_properties "")
  if(ARG_LABELS)
    set(label_properties LABELS "${ARG_LABELS}")
  endif()
  if("tsan" IN_LIST ARG_LABELS)
    set_property(GLOBAL APPEND PROPERTY POPFALL_TSAN_TESTS ${target})
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "${POPFALL_TEST_ENVIRONMENT}" ${label_properties}
    DISCOVERY_TIMEOUT 60)
endfunction()
