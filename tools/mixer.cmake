# The sound mixer: groups and exposed volume parameters, copied as authored.
set(_mixer_src ${CMAKE_SOURCE_DIR}/assets/Audio/AudioMixer.json)
set(_mixer_out ${SUCCUBUS_ASSET_OUT}/Audio/AudioMixer.json)
add_custom_command(OUTPUT ${_mixer_out}
                   COMMAND ${CMAKE_COMMAND} -E copy ${_mixer_src} ${_mixer_out}
                   DEPENDS ${_mixer_src}
                   VERBATIM)
list(APPEND SUCCUBUS_ASSET_FILES ${_mixer_out})
