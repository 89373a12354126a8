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
find_program(HYDRODRIVE_GZIP gzip REQUIRED)
configure_file(packaging/debian/changelog.in ${release_dir}/changelog @ONLY)

# The copyright file in Debian's machine-readable form (DEP-5): the licence's
# own text after its title and copyright line, each line indented by one blank
# and an empty line written " ." (MIT is called Expat there), and the licences
# of the C library and the compiler runtime the static program carries.
file(STRINGS LICENSE licence_lines)
list(REMOVE_AT licence_lines 0 1 2 3)  # the title and the copyright line, given apart
set(expat)
foreach(line IN LISTS licence_lines)
  if(line STREQUAL "")
    list(APPEND expat " .")
  else()
    list(APPEND expat " ${line}")
  endif()
endforeach()
list(JOIN expat "\n" HYDRODRIVE_EXPAT_TEXT)
configure_file(packaging/debian/copyright.in ${release_dir}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

# Built-Using: the Debian source packages, at their exact versions, of the
# static libraries and start file the program is linked from, found as the
# compiler finds them and as dpkg knows their owners. Where dpkg does not know
# one, the field is left out and said so.
set(static_parts libc.a libm.a libstdc++.a libgcc.a libgcc_eh.a rcrt1.o)
set(built_using)
find_program(HYDRODRIVE_DPKG_QUERY dpkg-query)
foreach(part IN LISTS static_parts)
  if(NOT HYDRODRIVE_DPKG_QUERY)
    set(built_using)
    break()
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${part}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${path}")
    file(REAL_PATH "${path}" path)
    execute_process(COMMAND ${HYDRODRIVE_DPKG_QUERY} -S ${path}
                    OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
  else()
    set(status 1)
  endif()
  if(NOT status EQUAL 0)
    message(STATUS "Built-Using left out: dpkg knows no package of ${part}")
    set(built_using)
    break()
  endif()
  string(REGEX REPLACE ": .*" "" owner "${owner}")
  execute_process(COMMAND ${HYDRODRIVE_DPKG_QUERY} -W "-f=\${source:Package} (= \${source:Version})" ${owner}
                  OUTPUT_VARIABLE source_package)
  list(APPEND built_using "${source_package}")
endforeach()
list(REMOVE_DUPLICATES built_using)
list(SORT built_using)
list(JOIN built_using ", " HYDRODRIVE_BUILT_USING)

# Debian policy: what is in the documentation folder and larger than 4 kB is
# compressed by gzip -9n, as the manual page and the changelog are. The JSON
# schemas of the files the program writes go there too, as the manual page says.
file(GLOB schemas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/doc/*.schema.json)
set(docs)
set(compressed)
foreach(file IN ITEMS ${PROJECT_SOURCE_DIR}/README.md ${schemas})
  file(SIZE ${file} size)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})  # its size decides
  get_filename_component(name ${file} NAME)
  if(size GREATER 4096)
    add_custom_command(OUTPUT ${release_dir}/${name}.gz
                       COMMAND ${HYDRODRIVE_GZIP} -9nc ${file} > ${release_dir}/${name}.gz
                       DEPENDS ${file} VERBATIM)
    list(APPEND compressed ${release_dir}/${name}.gz)
    set(name ${name}.gz)
  else()
    configure_file(${file} ${release_dir}/${name} COPYONLY)
  endif()
  if(name MATCHES "^README")
    set(readme ${release_dir}/${name})
  else()
    list(APPEND docs ${release_dir}/${name})
  endif()
  if(name MATCHES "^figures\\.schema")
    set(HYDRODRIVE_FIGURES_SCHEMA ${name})  # as the manual page names it
  endif()
endforeach()
configure_file(doc/hydrodrive.1.in ${release_dir}/hydrodrive.1 @ONLY)
foreach(file IN ITEMS hydrodrive.1 changelog)
  add_custom_command(OUTPUT ${release_dir}/${file}.gz
                     COMMAND ${HYDRODRIVE_GZIP} -9nkf ${file}
                     DEPENDS ${release_dir}/${file} WORKING_DIRECTORY ${release_dir})
  list(APPEND compressed ${release_dir}/${file}.gz)
endforeach()
add_custom_target(release_files ALL DEPENDS ${compressed})

# What each package holds. Both: the program, its manual page, the copyright
# file (the licences of all the static program carries), the schemas and the
# examples. The .deb: the compressed README, the changelog and the lintian
# overrides, which are Debian's alone. The .tar.gz: README.md and LICENSE at
# the top of its folder, where one who unpacks it looks first. A plain
# `cmake --install` installs what the .deb does but the overrides.
install(TARGETS hydrodrive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${release_dir}/hydrodrive.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${release_dir}/copyright ${docs} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples FILES_MATCHING PATTERN "*.txt")
install(FILES ${readme} ${release_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT deb)
install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME hydrodrive COMPONENT deb EXCLUDE_FROM_ALL)
install(FILES README.md LICENSE DESTINATION . COMPONENT tgz EXCLUDE_FROM_ALL)
# cpack installs, for each package, the components it names (the one left
# unnamed is "Unspecified").
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack_components.cmake)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_VENDOR "the hydrodrive authors")
set(CPACK_PACKAGE_CONTACT "${HYDRODRIVE_MAINTAINER}")
string(TOLOWER "hydrodrive-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR}" CPACK_PACKAGE_FILE_NAME)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# cpack has no variable for Built-Using: the field goes on a line of its own
# after Priority's value, which cpack writes as it is given.
if(HYDRODRIVE_BUILT_USING)
  string(APPEND CPACK_DEBIAN_PACKAGE_PRIORITY "\nBuilt-Using: ${HYDRODRIVE_BUILT_USING}")
endif()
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
