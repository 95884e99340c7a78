# Compiler and linker settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

if(EMSCRIPTEN)
  add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
  add_link_options(-fwasm-exceptions)
else()
  # g++ 12 raises these two falsely inside the standard library's own strings and optionals.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  find_program(MOLD mold)
  if(MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

set(HALCYRA_SANITIZERS "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
if(HALCYRA_SANITIZERS)
  add_compile_options(-O1 -g1 -fsanitize=${HALCYRA_SANITIZERS} -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${HALCYRA_SANITIZERS})
endif()

# Relative paths let every checkout share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
