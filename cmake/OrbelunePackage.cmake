# `cpack -G DEB` in the build folder makes orbelune_VERSION_ARCH.deb for
# /usr, stripped. Its library dependencies come from the program's own
# links (dpkg-shlibdeps); the toolkit's X11 plugin is loaded at run time, so
# it is named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbelune)
set(CPACK_PACKAGE_VENDOR "Tavlin")
set(CPACK_PACKAGE_CONTACT "Orbelune developers <comments@tavlin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen saver: your message flies out of the screen")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The long description without its summary, one paragraph a block: CPack
# puts the summary first and indents every line (an empty one becomes " .").
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Copies of your message fly out of the middle of the screen towards you,
growing as they come, inside a field of stars. A settings dialog sets the
message, its font, colour and shadow, the stars and the warp speed; a
password can be required to end the show.

It runs as a display mode of xscreensaver, as a full-screen show of its
own, and records the show into an animated image without a display.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# In a Wayland session the settings dialog and the show run natively through
# the toolkit's Wayland platform; without it they need Xwayland, where the
# compositor may not give the show the keyboard. The Liberation fonts 2 stand
# in for Arial: fonts-liberation holds them from Debian 13 on, where
# fonts-liberation2 is only a transitional package; Debian 12's
# fonts-liberation is the older 1.x.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation (>= 1:2) | fonts-liberation2, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
