# What Windows users download, made by every Windows build: an installer
# (NSIS, a 64-bit one, since the program is 64-bit) and a plain zip of the
# screen saver and its help page for those who install by hand. Both hold the
# program stripped of its debugging data.
find_program(ORBELUNE_MAKENSIS makensis REQUIRED)
find_program(ORBELUNE_STRIP NAMES x86_64-w64-mingw32-strip REQUIRED)

# Cached so that the tests of the downloads (tests/windows_scr) see them.
set(ORBELUNE_DOWNLOAD_DIR ${CMAKE_BINARY_DIR}/download CACHE INTERNAL "shipped files")
set(ORBELUNE_SHIPPED_SCR ${ORBELUNE_DOWNLOAD_DIR}/orbelune.scr)
set(ORBELUNE_SHIPPED_HELP ${ORBELUNE_DOWNLOAD_DIR}/orbelune.hlp)
set(ORBELUNE_INSTALLER ${CMAKE_BINARY_DIR}/orbelune-${PROJECT_VERSION}-setup.exe
    CACHE INTERNAL "the installer")
set(ORBELUNE_ZIP ${CMAKE_BINARY_DIR}/orbelune-${PROJECT_VERSION}-win64.zip CACHE INTERNAL "the zip")
set(nsis_script ${PROJECT_SOURCE_DIR}/src/app/win32/orbelune.nsi)

add_custom_command(OUTPUT ${ORBELUNE_SHIPPED_SCR} ${ORBELUNE_SHIPPED_HELP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORBELUNE_DOWNLOAD_DIR}
  COMMAND ${ORBELUNE_STRIP} --strip-all -o ${ORBELUNE_SHIPPED_SCR} $<TARGET_FILE:orbelune>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/share/windows/orbelune.hlp ${ORBELUNE_SHIPPED_HELP}
  DEPENDS orbelune ${PROJECT_SOURCE_DIR}/share/windows/orbelune.hlp VERBATIM)

add_custom_command(OUTPUT ${ORBELUNE_INSTALLER}
  COMMAND ${ORBELUNE_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DMAKER=${ORBELUNE_MAKER}
          -DHOMEPAGE=${PROJECT_HOMEPAGE_URL} -DDOWNLOAD=${ORBELUNE_DOWNLOAD_DIR}
          -DICON=${ORBELUNE_ICON_FILE} -DOUTFILE=${ORBELUNE_INSTALLER} ${nsis_script}
  DEPENDS ${nsis_script} ${ORBELUNE_SHIPPED_SCR} ${ORBELUNE_SHIPPED_HELP} ${ORBELUNE_ICON_FILE}
  VERBATIM)

# The same two files at the zip's top level, dated on one fixed day so
# that the same sources give the same zip.
add_custom_command(OUTPUT ${ORBELUNE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ORBELUNE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ORBELUNE_ZIP} --format=zip --mtime=2026-01-01
          orbelune.scr orbelune.hlp
  WORKING_DIRECTORY ${ORBELUNE_DOWNLOAD_DIR}
  DEPENDS ${ORBELUNE_SHIPPED_SCR} ${ORBELUNE_SHIPPED_HELP} VERBATIM)

add_custom_target(windows_downloads ALL DEPENDS ${ORBELUNE_INSTALLER} ${ORBELUNE_ZIP})
