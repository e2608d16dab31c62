# The programs find assets/ and fonts/ beside themselves. The assets are linked, so that an edit needs no build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

add_custom_target(fonts)
foreach(font opentype/dosis/Dosis-ExtraBold.otf truetype/wqy/wqy-microhei.ttc truetype/noto/NotoColorEmoji.ttf)
  set(installed /usr/share/fonts/${font})
  if(NOT EXISTS ${installed})
    message(FATAL_ERROR "${installed} is missing: run scripts/setup")
  endif()
  cmake_path(GET font FILENAME name)
  add_custom_command(OUTPUT fonts/${name} COMMAND ${CMAKE_COMMAND} -E copy ${installed} fonts/${name}
                     DEPENDS ${installed})
  target_sources(fonts PRIVATE ${PROJECT_BINARY_DIR}/fonts/${name})
endforeach()
