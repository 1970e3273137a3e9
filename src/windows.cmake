# The Windows screen saver, orbelune.scr, over the layers of CMakeLists.txt:
# the same Qt-free rules as the Linux program, with the platform services over
# Win32 (platform/win32/) and the windows as Win32 windows (the win32/ folder
# of each subsystem).
# The help page lies beside the program; there is no installed data folder.
target_compile_definitions(orb_ui PRIVATE ORBELUNE_VERSION="${PROJECT_VERSION}"
  ORBELUNE_DATA_FROM_BIN="." ORBELUNE_DATADIR="")

# The program's icon, made from the project's SVG icon at the sizes Windows
# asks for (small icons at 100 to 250 % scale, large ones, the 256 of Explorer's
# big views, kept as PNG inside the file as Windows does).
find_program(ORBELUNE_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ORBELUNE_ICOTOOL icotool REQUIRED)
set(ORBELUNE_ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/orbelune.ico)
set(icon_pngs)
set(icon_files)
foreach(size 16 20 24 32 40 48 64 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icon/orbelune-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
    COMMAND ${ORBELUNE_RSVG_CONVERT} --width=${size} --height=${size} --format=png
            --output=${png} ${PROJECT_SOURCE_DIR}/share/orbelune.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/share/orbelune.svg VERBATIM)
  if(size EQUAL 256)
    list(APPEND icon_pngs --raw=${png})
  else()
    list(APPEND icon_pngs ${png})
  endif()
  list(APPEND icon_files ${png})
endforeach()
add_custom_command(OUTPUT ${ORBELUNE_ICON_FILE}
  COMMAND ${ORBELUNE_ICOTOOL} --create --output=${ORBELUNE_ICON_FILE} ${icon_pngs}
  DEPENDS ${icon_files} VERBATIM)

# Icon, name and version record, with the project's version.
set(ORBELUNE_MAKER "Tavlin System")
configure_file(app/win32/orbelune.rc.in ${CMAKE_CURRENT_BINARY_DIR}/orbelune.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/orbelune.rc PROPERTIES
  OBJECT_DEPENDS ${ORBELUNE_ICON_FILE})
# The resource compiler's include of the manifest is not seen by the build.
set_source_files_properties(app/win32/manifest.rc PROPERTIES
  OBJECT_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/win32/orbelune.manifest)

# The screen saver itself: a GUI program whose file ends in .scr, where the
# system's screen-saver settings look for it. The help page goes beside it:
# the Windows one (share/windows/), which speaks of Windows' own settings.
add_executable(orbelune WIN32 app/win32/main.cpp ${CMAKE_CURRENT_BINARY_DIR}/orbelune.rc
                              app/win32/manifest.rc)
target_include_directories(orbelune PRIVATE ${PROJECT_SOURCE_DIR}/src)
set_target_properties(orbelune PROPERTIES SUFFIX ".scr")
target_link_options(orbelune PRIVATE -municode)
target_link_libraries(orbelune PRIVATE orb_ui)
add_custom_command(TARGET orbelune POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          ${PROJECT_SOURCE_DIR}/share/windows/orbelune.hlp $<TARGET_FILE_DIR:orbelune>/orbelune.hlp)
install(TARGETS orbelune RUNTIME DESTINATION .)

include(${PROJECT_SOURCE_DIR}/cmake/OrbeluneWindowsDownloads.cmake)
