# Sprites: every assets/art/<Group>/<Name>.py (a generator) or .svg becomes
# ${SUCCUBUS_ASSET_OUT}/Sprites/<Group>/<Name>.png at the size the source declares.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(_art_src ${CMAKE_SOURCE_DIR}/assets/art)
set(_art_tool ${CMAKE_SOURCE_DIR}/tools/art/render.py)
file(GLOB _art_lib CONFIGURE_DEPENDS ${_art_src}/lib/*.py)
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
  set(_deps ${src} ${_art_tool})
  if(src MATCHES "\\.py$")
    list(APPEND _deps ${_art_lib})
  endif()
  add_custom_command(
    OUTPUT ${_png}
    COMMAND ${Python3_EXECUTABLE} -B ${_art_tool} --source ${src} --lib ${_art_src}/lib
            --svg ${_svg} --png ${_png} --rsvg ${RSVG_CONVERT}
    DEPENDS ${_deps}
    COMMENT "Drawing Sprites/${_group}/${_name}"
    VERBATIM)
  list(APPEND SUCCUBUS_ASSET_FILES ${_png})
endforeach()
