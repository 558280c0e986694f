# Sprites: every assets/art/<Group>/<Name>.py (a generator) or .svg becomes
# ${SUCCUBUS_ASSET_OUT}/Sprites/<Group>/<Name>.png at the size the source declares.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(_art_src ${CMAKE_SOURCE_DIR}/assets/art)
set(_art_tool ${CMAKE_SOURCE_DIR}/tools/art/render.py)
file(GLOB _art_sources CONFIGURE_DEPENDS ${_art_src}/*/*.py ${_art_src}/*/*.svg)
list(FILTER _art_sources EXCLUDE REGEX "/assets/art/lib/")

set(_art_keys "")
foreach(src ${_art_sources})
  get_filename_component(_name ${src} NAME_WE)
  get_filename_component(_dir ${src} DIRECTORY)
  get_filename_component(_group ${_dir} NAME)
  if("${_group}/${_name}" IN_LIST _art_keys)
    message(FATAL_ERROR "art: Sprites/${_group}/${_name} has two sources (.py and .svg); keep one")
  endif()
  list(APPEND _art_keys "${_group}/${_name}")
  set(_png ${SUCCUBUS_ASSET_OUT}/Sprites/${_group}/${_name}.png)
  set(_svg ${CMAKE_BINARY_DIR}/art/${_group}/${_name}.svg)
  # A generator's PNG also depends on the lib/ modules it really imported (directly or through
  # other lib modules): render.py lists them in a depfile on every render, so touching one
  # drawing module redraws only the sprites that use it. A plain .svg needs no lib module.
  set(_depfile "")
  set(_depfile_arg "")
  if(src MATCHES "\\.py$")
    set(_depfile ${CMAKE_BINARY_DIR}/art/${_group}/${_name}.d)
    set(_depfile_arg --depfile ${_depfile})
  endif()
  add_custom_command(
    OUTPUT ${_png}
    COMMAND ${Python3_EXECUTABLE} -B ${_art_tool} --source ${src} --lib ${_art_src}/lib
            --svg ${_svg} --png ${_png} --rsvg ${RSVG_CONVERT} ${_depfile_arg}
    DEPENDS ${src} ${_art_tool}
    DEPFILE ${_depfile}
    COMMENT "Drawing Sprites/${_group}/${_name}"
    VERBATIM)
  list(APPEND SUCCUBUS_ASSET_FILES ${_png})
endforeach()

# The render tool's own tests: the depfile names exactly the lib modules a generator imported.
add_test(NAME ArtRenderDepfile COMMAND ${Python3_EXECUTABLE} -S -B
         ${CMAKE_SOURCE_DIR}/tools/art/test_render.py)
set_tests_properties(ArtRenderDepfile PROPERTIES ENVIRONMENT RSVG_CONVERT=${RSVG_CONVERT})
