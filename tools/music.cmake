# Music: every assets/music/KEY.score becomes Audio/BGM/KEY.ogg, a seamless loop rendered with
# FluidSynth and a General MIDI soundfont, reverb from sox, encoded by oggenc.
find_program(SUCCUBUS_FLUIDSYNTH fluidsynth REQUIRED)
find_program(SUCCUBUS_SOX sox REQUIRED)
find_program(SUCCUBUS_OGGENC oggenc REQUIRED)
set(SUCCUBUS_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2 CACHE FILEPATH
    "General MIDI soundfont the music is rendered with")

file(GLOB _music_scores CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.score)
set(_music_tools ${CMAKE_SOURCE_DIR}/tools/music/score.py ${CMAKE_SOURCE_DIR}/tools/music/render.py)
foreach(_music_src ${_music_scores})
  get_filename_component(_music_key ${_music_src} NAME_WE)
  set(_music_out ${SUCCUBUS_ASSET_OUT}/Audio/BGM/${_music_key}.ogg)
  add_custom_command(
    OUTPUT ${_music_out}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/music/render.py
            --score ${_music_src} --out ${_music_out}
            --work ${CMAKE_BINARY_DIR}/music/${_music_key} --soundfont ${SUCCUBUS_SOUNDFONT}
            --fluidsynth ${SUCCUBUS_FLUIDSYNTH} --sox ${SUCCUBUS_SOX} --oggenc ${SUCCUBUS_OGGENC}
    DEPENDS ${_music_src} ${_music_tools} ${SUCCUBUS_SOUNDFONT}
    COMMENT "Rendering music ${_music_key}"
    VERBATIM)
  list(APPEND SUCCUBUS_ASSET_FILES ${_music_out})
endforeach()
