# The Linux release: the program, its manual page, the README, the licence and
# the examples, installed under the prefix and packed by cpack into
# hydrodrive_<version>_<arch>.deb and hydrodrive-<version>-linux-<arch>.tar.gz.
# The version is the project's, as in `hydrodrive --version`.

set(HYDRODRIVE_MAINTAINER "The hydrodrive authors <hydrodrive@example.org>" CACHE STRING
    "The Maintainer of the Debian package and the signature of its changelog")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Made at build time: the manual page with the version, the licence as a Debian
# copyright file, the changelog. Debian ships man pages and changelogs
# compressed by gzip -9n (no name, no time stamp: the same bytes every build).
set(release_dir ${PROJECT_BINARY_DIR}/release)
configure_file(doc/hydrodrive.1.in ${release_dir}/hydrodrive.1 @ONLY)
configure_file(packaging/debian/changelog.in ${release_dir}/changelog @ONLY)

# The copyright file in Debian's machine-readable form: the licence's own text,
# each line indented by one blank and an empty line written " ." (MIT is called
# Expat there).
file(STRINGS LICENSE licence_lines)
set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
              "Upstream-Name: hydrodrive\n\nFiles: *\nCopyright: 2026 the hydrodrive authors\nLicense: Expat\n")
list(REMOVE_AT licence_lines 0 1 2 3)  # the title and the copyright line, given above
foreach(line IN LISTS licence_lines)
  if(line STREQUAL "")
    list(APPEND copyright " .\n")
  else()
    list(APPEND copyright " ${line}\n")
  endif()
endforeach()
string(JOIN "" copyright ${copyright})
file(WRITE ${release_dir}/copyright "${copyright}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

find_program(HYDRODRIVE_GZIP gzip REQUIRED)
set(compressed)
foreach(file IN ITEMS hydrodrive.1 changelog)
  add_custom_command(OUTPUT ${release_dir}/${file}.gz
                     COMMAND ${HYDRODRIVE_GZIP} -9nkf ${file}
                     DEPENDS ${release_dir}/${file} WORKING_DIRECTORY ${release_dir})
  list(APPEND compressed ${release_dir}/${file}.gz)
endforeach()
add_custom_target(release_files ALL DEPENDS ${compressed})

install(TARGETS hydrodrive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${release_dir}/hydrodrive.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md ${release_dir}/copyright ${release_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples FILES_MATCHING PATTERN "*.txt")
install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME hydrodrive)

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_VENDOR "the hydrodrive authors")
set(CPACK_PACKAGE_CONTACT "${HYDRODRIVE_MAINTAINER}")
string(TOLOWER "hydrodrive-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}" CPACK_PACKAGE_FILE_NAME)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends from the shared libraries the program uses, as dpkg-shlibdeps finds
# them: none for the static program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sizing calculator for volumetric hydraulic drives")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
hydrodrive sizes a volumetric hydraulic drive: one pump feeding a hydraulic
cylinder or a hydraulic motor through a suction, a pressure and a drain line.
It asks a fixed series of questions in Russian (pressure, loads, the pump
chosen, fluid speeds, tube diameters, the fluid, line lengths and local
resistances) and works out the useful and pump powers, a table of pump
displacements, the actual delivery, line diameters and fluid speeds, Reynolds
numbers, pressure losses, and a cylinder bore and rod table or the motor
displacement. It shows the main results on the screen and writes the whole
run to a report file in code page 866.]])
include(CPack)
