# Build helpers shared by every folder.
#
# The staged program folder (build/stage) holds the executable, libqxui.so, the
# plug-ins and the data exactly as an installed program folder does; every
# deliverable finds the shared libraries beside it through RUNPATH $ORIGIN.

set(QXM_STAGE_DIR ${CMAKE_BINARY_DIR}/stage CACHE INTERNAL "staged program folder")
file(MAKE_DIRECTORY ${QXM_STAGE_DIR})

# The source revision: the number of commits, 0 outside a git checkout.
find_package(Git QUIET)
set(QXM_REVISION 0)
if(GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE _rev OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE _rc ERROR_QUIET)
  if(_rc EQUAL 0 AND _rev MATCHES "^[0-9]+$")
    set(QXM_REVISION ${_rev})
  endif()
endif()

add_library(qxm_warnings INTERFACE)
target_compile_options(qxm_warnings INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
  $<$<BOOL:${QXM_WERROR}>:-Werror>)

if(QXM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Line tables only: a backtrace, a sanitizer report or a profile gets function, file and line of
# every frame from them; the full debug information of a tree is more than half its disk.
add_compile_options(-g1)

# Debug sections compressed in objects and binaries: the trees hold a few hundred test programs
# that each link the drivers statically, and uncompressed they fill a small build disk.
# Debuggers and the sanitizers' symbolizer read the compressed sections as they are.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-gz QXM_HAVE_GZ)
if(QXM_HAVE_GZ)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

# Linker: RUNPATH, not RPATH, so that nothing depends on the search order of LD_LIBRARY_PATH.
add_link_options(-Wl,--enable-new-dtags)

# Relative relocations packed: an instrumented test program carries one for every string literal
# the sanitizer guards, a third of its size unpacked.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" QXM_HAVE_RELR)
if(QXM_HAVE_RELR)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()

# A deliverable that lives in the program folder.
function(qxm_stage target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${QXM_STAGE_DIR}
    LIBRARY_OUTPUT_DIRECTORY ${QXM_STAGE_DIR}
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "$ORIGIN")
endfunction()

# A plug-in: a shared object without the lib prefix, hidden visibility, in the program folder.
function(qxm_plugin target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE qxm_warnings)
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  # GCC marks some template statics as process-unique symbols, and a library holding one is
  # never really unloaded by dlclose; plug-ins must unload.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
  qxm_stage(${target})
endfunction()

# A unit-test binary: GoogleTest, registered with CTest under the label "unit".
function(qxm_unit_test target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main qxm_warnings)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${target} PRIVATE
    QXM_STAGE_DIR="${QXM_STAGE_DIR}"
    QXM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QXM_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${target} PROPERTIES LABELS unit DISCOVERY_TIMEOUT 60
                       TEST_PREFIX "${target}.")
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order,
# so that a new module or test folder needs no edit of its parent.
function(qxm_add_subdirs)
  file(GLOB _children CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_c IN LISTS _children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_c} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_c}/CMakeLists.txt)
      add_subdirectory(${_c})
    endif()
  endforeach()
endfunction()
