# Where everything goes, following GNUInstallDirs and the prefix:
#   bin/orbelune                          the one program
#   libexec/xscreensaver/orbelune         a link to it, where xscreensaver looks
#   share/xscreensaver/config/orbelune.xml the mode's description for its settings
#   share/orbelune/orbelune.hlp           the help page that F1 opens
#   share/man/man6/orbelune.6             the manual (the daemon's Documentation button)
#   share/doc/orbelune/                   copyright and changelog
#   share/applications/orbelune.desktop   the settings dialog in the desktop's menu
#   share/applications/screensavers/      the mode for screen savers that find modes there
#   share/icons/hicolor/scalable/apps/    the icon
#   share/metainfo/                       the AppStream description
#   lib/pam.d/orbelune                    PAM's service for the login password
#                                         (/usr/lib/pam.d: the system's own copy
#                                         in /etc/pam.d overrides it)
# The two xscreensaver folders may be set apart from the prefix (empty: left out).
# Build folders configured before these followed the prefix hold the old
# absolute defaults (typed PATH): those are dropped, values given are kept.
foreach(var HACKDIR CONFIGDIR)
  get_property(type CACHE ORBELUNE_XSCREENSAVER_${var} PROPERTY TYPE)
  if(type STREQUAL "PATH" AND ORBELUNE_XSCREENSAVER_${var} MATCHES
     "^/usr/(libexec/xscreensaver|share/xscreensaver/config)$")
    unset(ORBELUNE_XSCREENSAVER_${var} CACHE)
  endif()
endforeach()
set(ORBELUNE_XSCREENSAVER_HACKDIR "${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver" CACHE STRING
    "Where xscreensaver looks for display modes, under the prefix unless absolute (empty: none)")
set(ORBELUNE_XSCREENSAVER_CONFIGDIR "${CMAKE_INSTALL_DATADIR}/xscreensaver/config" CACHE STRING
    "Where xscreensaver reads mode descriptions, under the prefix unless absolute (empty: none)")
option(ORBELUNE_INSTALL_STRIP "Strip the installed program (it is mostly debugging data)" ON)

set(ORBELUNE_APPSTREAM_ID "example.tavlin.orbelune")
set(share ${PROJECT_SOURCE_DIR}/share)

if(ORBELUNE_INSTALL_STRIP)
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()
install(TARGETS orbelune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Stripped as Debian strips its programs: besides the symbols and debugging
# data, the compiler's notes (.comment, .note), which nothing at run time reads.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orbelune\")
    if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
      set(program \"\$ENV{DESTDIR}${CMAKE_INSTALL_BINDIR}/orbelune\")
    endif()
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\${program}\" COMMAND_ERROR_IS_FATAL ANY)
  endif()
")
install(FILES ${share}/orbelune.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/orbelune)
# PAM reads services from /etc/pam.d and then /usr/lib/pam.d: the package's
# file goes to the second, where a package's own defaults belong.
install(FILES ${share}/pam.d/orbelune DESTINATION lib/pam.d)

# The manual and the changelog, compressed as Debian's are when gzip is at
# hand. They are built with the program, so that installing or packaging
# after building only the program finds everything.
find_program(ORBELUNE_GZIP gzip)
set(compressed)
foreach(file orbelune.6 changelog)
  if(ORBELUNE_GZIP)
    set(${file} ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
    add_custom_command(OUTPUT ${${file}}
      COMMAND ${ORBELUNE_GZIP} -9nc ${share}/${file} > ${${file}}
      DEPENDS ${share}/${file} VERBATIM)
    list(APPEND compressed ${${file}})
  else()
    set(${file} ${share}/${file})
  endif()
endforeach()
if(compressed)
  add_custom_target(orbelune_compressed DEPENDS ${compressed})
  add_dependencies(orbelune orbelune_compressed)
endif()
install(FILES ${orbelune.6} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Debian's place for a package's copyright and history.
install(FILES ${share}/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbelune)

install(FILES ${share}/orbelune.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${share}/orbelune-screensaver.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/screensavers RENAME orbelune.desktop)
install(FILES ${share}/orbelune.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${share}/${ORBELUNE_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(ORBELUNE_XSCREENSAVER_CONFIGDIR)
  install(FILES ${share}/orbelune.xml DESTINATION ${ORBELUNE_XSCREENSAVER_CONFIGDIR})
endif()
# The daemon's folder gets a relative link to the program, worked out when
# installing, so that it holds under DESTDIR and under the prefix that cpack uses.
if(ORBELUNE_XSCREENSAVER_HACKDIR)
  install(CODE "
    set(bindir \"${CMAKE_INSTALL_BINDIR}\")
    set(hackdir \"${ORBELUNE_XSCREENSAVER_HACKDIR}\")
    foreach(dir bindir hackdir)
      if(NOT IS_ABSOLUTE \"\${\${dir}}\")
        set(\${dir} \"\${CMAKE_INSTALL_PREFIX}/\${\${dir}}\")
      endif()
    endforeach()
    file(RELATIVE_PATH target \"\${hackdir}\" \"\${bindir}/orbelune\")
    set(link \"\$ENV{DESTDIR}\${hackdir}/orbelune\")
    message(STATUS \"Installing: \${link} -> \${target}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${hackdir}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK \"\${target}\" \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
  ")
endif()
