# The program is built with the hardening that Debian builds its packages
# with: fortified string and memory calls, the stack protector, format
# checks, and a read-only relocation table bound at start (full RELRO). The
# flags come from dpkg-buildflags, so they follow the distribution's choice;
# its optimisation and debugging flags are left to the build type.
option(ORBELUNE_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)
find_program(ORBELUNE_DPKG_BUILDFLAGS dpkg-buildflags)
if(ORBELUNE_HARDENING AND ORBELUNE_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${ORBELUNE_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O|ffile-prefix-map=)")
    # Fortifying needs the optimiser; unoptimised builds would warn in every file.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
      list(FILTER flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
    endif()
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
elseif(ORBELUNE_HARDENING)
  message(STATUS "dpkg-buildflags not found: building without the distribution's hardening flags")
endif()
