# The private sound server of the audio tests, for any test folder:
#
#   include(${PROJECT_SOURCE_DIR}/tests/platform/audio/AudioTest.cmake)
#   orux_audio_test(<test>)
#
# makes <test> need the audio_server fixture (started and stopped by
# tests/platform/audio), run alone among the tests that use the server, carry
# the label "audio" and find the server through PULSE_SERVER.
# No include guard: every including folder needs the variables below.

# A unix socket path must stay short (108 bytes with the terminator); a deep
# build folder gets its server folder below /tmp instead.
set(ORUX_PULSE_DIR ${CMAKE_BINARY_DIR}/pulse)
string(LENGTH "${ORUX_PULSE_DIR}/native" _orux_pulse_socket_length)
if(_orux_pulse_socket_length GREATER 100)
  string(MD5 _orux_pulse_hash "${CMAKE_BINARY_DIR}")
  string(SUBSTRING "${_orux_pulse_hash}" 0 12 _orux_pulse_hash)
  set(ORUX_PULSE_DIR /tmp/orux-pulse-${_orux_pulse_hash})
endif()
set(ORUX_PULSE_SERVER unix:${ORUX_PULSE_DIR}/native)

function(orux_audio_test name)
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED audio_server)
  set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK audio_server)
  set_property(TEST ${name} APPEND PROPERTY LABELS audio)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT PULSE_SERVER=${ORUX_PULSE_SERVER})
endfunction()
