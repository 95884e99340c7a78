# halcyra_libraries: what the shared code may use on every host. It all comes from Debian's packages.
add_library(halcyra_libraries INTERFACE)
target_include_directories(halcyra_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(EMSCRIPTEN)
  # /usr/include would shadow the WebAssembly C library, so the header-only libraries are reached through links.
  set(links ${PROJECT_BINARY_DIR}/include)
  file(MAKE_DIRECTORY ${links})
  foreach(header fmt glm nlohmann stb tiny_gltf.h)
    file(CREATE_LINK /usr/include/${header} ${links}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(halcyra_libraries SYSTEM INTERFACE ${links})
  target_compile_definitions(halcyra_libraries INTERFACE FMT_HEADER_ONLY)
else()
  find_package(fmt REQUIRED)
  find_package(Threads REQUIRED)
  target_link_libraries(halcyra_libraries INTERFACE fmt::fmt Threads::Threads)
endif()

# The font is taken from its package, with its licence, and read as the asset "fonts/display.otf".
set(HALCYRA_FONT_DIR ${PROJECT_BINARY_DIR}/assets/fonts)
configure_file(/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf ${HALCYRA_FONT_DIR}/display.otf COPYONLY)
configure_file(/usr/share/doc/fonts-league-spartan/copyright ${HALCYRA_FONT_DIR}/LICENCE.txt COPYONLY)
