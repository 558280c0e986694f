# The browser build's libraries and link options (scripts/web.sh configures it with emcmake).
#
# The libraries were built for wasm into SUCCUBUS_WEB_PREFIX from Debian's source packages;
# they get the target names the desktop build's packages give them, so the layers' CMake is
# the same for both.
set(SUCCUBUS_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the wasm libraries")
option(SUCCUBUS_WEB_TESTS "Build the engine and game tests to run under node" OFF)
set(SUCCUBUS_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the static site goes")
if(NOT IS_DIRECTORY "${SUCCUBUS_WEB_PREFIX}/lib")
  message(FATAL_ERROR "SUCCUBUS_WEB_PREFIX must name the wasm libraries (run scripts/web.sh)")
endif()
set(web_lib "${SUCCUBUS_WEB_PREFIX}/lib")
set(web_include "${SUCCUBUS_WEB_PREFIX}/include")

function(succubus_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}"
                                           INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
# SDL_ttf, SDL_mixer and SDL_image before SDL itself, FreeType and libwebp after their users.
succubus_web_library(PkgConfig::SDL ${web_lib}/libSDL2_ttf.a ${web_lib}/libSDL2_mixer.a
                     ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2.a ${web_lib}/libfreetype.a
                     ${web_lib}/libwebpdemux.a ${web_lib}/libwebp.a ${web_lib}/libsharpyuv.a)
set_property(TARGET PkgConfig::SDL APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
             "${web_include}/SDL2")
succubus_web_library(SQLite::SQLite3 ${web_lib}/libsqlite3.a)
succubus_web_library(nlohmann_json::nlohmann_json)
succubus_web_library(PkgConfig::TOMLPP)
succubus_web_library(GTest::gtest ${web_lib}/libgtest.a)
succubus_web_library(GTest::gmock ${web_lib}/libgmock.a)
succubus_web_library(GTest::gtest_main ${web_lib}/libgtest_main.a)
# Only some libwebp versions have libsharpyuv.
if(NOT EXISTS ${web_lib}/libsharpyuv.a)
  get_target_property(sdl_libs PkgConfig::SDL INTERFACE_LINK_LIBRARIES)
  list(REMOVE_ITEM sdl_libs ${web_lib}/libsharpyuv.a)
  set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_LINK_LIBRARIES "${sdl_libs}")
endif()

# The game throws and catches (bad saves, bad scripts): wasm needs exceptions switched on.
add_compile_options(-fexceptions)
# Its libc++ has coroutines only as the TS (engine/compat/Coroutine.h), which clang 14 flags.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Clang's -Wall checks unused constants, GCC's (the desktop build's) does not, and clang 14 also
# flags constants that only a member function uses.
add_compile_options(-Wno-unused-const-variable)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# The page (web/) around the game: one frame per animation frame (no Asyncify), the save on
# IndexedDB, the assets in packs the page fetches.
function(succubus_web_site target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
                      -sINITIAL_MEMORY=64MB
                      -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,ccall
                      --js-library ${CMAKE_SOURCE_DIR}/engine/backend/web/Library.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
               ${CMAKE_SOURCE_DIR}/engine/backend/web/Library.js)
  add_custom_target(site
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/web/site.py
            --assets ${SUCCUBUS_ASSET_OUT} --game $<TARGET_FILE:${target}>
            --page ${CMAKE_SOURCE_DIR}/web --work ${CMAKE_BINARY_DIR}/site-work
            --art-svg ${CMAKE_BINARY_DIR}/art --out ${SUCCUBUS_SITE_DIR}
    DEPENDS ${target} assets
    COMMENT "Writing the site to ${SUCCUBUS_SITE_DIR}"
    VERBATIM)
endfunction()

# A test binary run whole under node, on the machine's own files (NODERAWFS), but the tests
# tests/web/node-skips.txt names (and says why).
file(STRINGS ${CMAKE_SOURCE_DIR}/tests/web/node-skips.txt node_skips REGEX "^[A-Za-z]")
list(JOIN node_skips ":" node_skips)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/tests/web/node-skips.txt)
function(succubus_web_node_test target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      -sINITIAL_MEMORY=256MB)
  # emscripten 3.1.6's glue predates node's own fetch, which it would mistake for a browser's.
  add_test(NAME ${target}-node COMMAND node --no-experimental-fetch $<TARGET_FILE:${target}>
                                       --gtest_brief=1 --gtest_filter=-${node_skips})
  set_tests_properties(${target}-node PROPERTIES LABELS node)
endfunction()
