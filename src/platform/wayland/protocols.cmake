# Protocol code for the Wayland host, generated at build time by
# wayland-scanner from the descriptions that Debian's packages install:
# wayland-protocols (ext-session-lock-v1) and librust-wayland-protocols-dev,
# whose wlr-protocols folder holds the layer shell and the input inhibitor.
# Nothing of them is copied into the tree.
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET xkbcommon)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
pkg_get_variable(WAYLAND_SCANNER wayland-scanner wayland_scanner)
if(NOT WAYLAND_SCANNER)
  find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
endif()
file(GLOB WLR_PROTOCOLS_DIRS LIST_DIRECTORIES true
     /usr/share/cargo/registry/wayland-protocols-*/wlr-protocols/unstable)
find_file(WLR_LAYER_SHELL_XML wlr-layer-shell-unstable-v1.xml PATHS ${WLR_PROTOCOLS_DIRS}
          NO_DEFAULT_PATH REQUIRED)
find_file(WLR_INPUT_INHIBITOR_XML wlr-input-inhibitor-unstable-v1.xml PATHS ${WLR_PROTOCOLS_DIRS}
          NO_DEFAULT_PATH REQUIRED)
set(EXT_SESSION_LOCK_XML ${WAYLAND_PROTOCOLS_DIR}/staging/ext-session-lock/ext-session-lock-v1.xml)
set(XDG_SHELL_XML ${WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell/xdg-shell.xml)

set(ORB_WAYLAND_PROTOCOL_DIR ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
file(MAKE_DIRECTORY ${ORB_WAYLAND_PROTOCOL_DIR})
set(ORB_WAYLAND_PROTOCOL_SOURCES)
# Each protocol: a client header and its glue code.
function(orb_wayland_protocol xml name)
  set(header ${ORB_WAYLAND_PROTOCOL_DIR}/${name}-client-protocol.h)
  set(code ${ORB_WAYLAND_PROTOCOL_DIR}/${name}-protocol.c)
  add_custom_command(OUTPUT ${header}
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${header} DEPENDS ${xml} VERBATIM)
  add_custom_command(OUTPUT ${code}
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code} DEPENDS ${xml} VERBATIM)
  set(ORB_WAYLAND_PROTOCOL_SOURCES ${ORB_WAYLAND_PROTOCOL_SOURCES} ${header} ${code} PARENT_SCOPE)
endfunction()
orb_wayland_protocol(${EXT_SESSION_LOCK_XML} ext-session-lock-v1)
orb_wayland_protocol(${WLR_LAYER_SHELL_XML} wlr-layer-shell-unstable-v1)
orb_wayland_protocol(${WLR_INPUT_INHIBITOR_XML} wlr-input-inhibitor-unstable-v1)
# The layer shell's popups name xdg_popup.
orb_wayland_protocol(${XDG_SHELL_XML} xdg-shell)

enable_language(C)
add_library(orb_wayland_protocols STATIC ${ORB_WAYLAND_PROTOCOL_SOURCES})
target_include_directories(orb_wayland_protocols SYSTEM PUBLIC ${ORB_WAYLAND_PROTOCOL_DIR})
target_link_libraries(orb_wayland_protocols PUBLIC PkgConfig::WAYLAND_CLIENT)
set_target_properties(orb_wayland_protocols PROPERTIES LINKER_LANGUAGE C)
