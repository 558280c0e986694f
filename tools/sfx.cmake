# Sound effects and spoken lines: every assets/sound/effects/<KEY>.json (a synth recipe or
# an espeak-ng line) becomes ${SUCCUBUS_ASSET_OUT}/Audio/SE/<KEY>.ogg.
find_program(SOX_EXECUTABLE sox REQUIRED)
find_program(OGGENC_EXECUTABLE oggenc REQUIRED)
find_program(ESPEAK_NG_EXECUTABLE espeak-ng REQUIRED)

set(_sfx_src ${CMAKE_SOURCE_DIR}/assets/sound/effects)
set(_sfx_tool ${CMAKE_SOURCE_DIR}/tools/sfx/render.py)
file(GLOB _sfx_lib CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sfx/*.py)
file(GLOB _sfx_recipes CONFIGURE_DEPENDS ${_sfx_src}/*.json)

foreach(src ${_sfx_recipes})
  get_filename_component(_key ${src} NAME_WE)
  set(_ogg ${SUCCUBUS_ASSET_OUT}/Audio/SE/${_key}.ogg)
  add_custom_command(
    OUTPUT ${_ogg}
    COMMAND ${Python3_EXECUTABLE} -B -S ${_sfx_tool} --recipe ${src} --out ${_ogg}
            --sox ${SOX_EXECUTABLE} --oggenc ${OGGENC_EXECUTABLE} --espeak ${ESPEAK_NG_EXECUTABLE}
    DEPENDS ${src} ${_sfx_lib}
    COMMENT "Sounding Audio/SE/${_key}"
    VERBATIM)
  list(APPEND SUCCUBUS_ASSET_FILES ${_ogg})
endforeach()
