# The Windows release: hydrodrive-<version>-win64.zip, made by cpack, holding one
# folder with hydrodrive.exe, a README for Windows users and the licence as CR LF
# text files, and the examples. The version is the project's, as in
# `hydrodrive --version`.

set(release_dir ${PROJECT_BINARY_DIR}/release)
# README.txt is the short text for Windows users (running it, the examples,
# the statuses), with the version filled in; the developers' README stays out.
configure_file(packaging/windows/README.txt ${release_dir}/README.in.txt @ONLY)
foreach(pair IN ITEMS "${release_dir}/README.in.txt;README.txt" "LICENSE;LICENSE.txt")
  list(GET pair 0 source)
  list(GET pair 1 target)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${release_dir}/${target} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${release_dir}/${target} DESTINATION .)
endforeach()
# The zip's stripped program stays reproducible: strip writes the time of
# SOURCE_DATE_EPOCH into the header, else the time of the strip; the link's
# own is none (0).
set(reproducible_strip ${PROJECT_BINARY_DIR}/reproducible-strip)
file(WRITE ${reproducible_strip}
     "#!/bin/sh\nSOURCE_DATE_EPOCH=\${SOURCE_DATE_EPOCH:-0} exec \"${CMAKE_STRIP}\" \"$@\"\n")
file(CHMOD ${reproducible_strip} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set(CMAKE_STRIP ${reproducible_strip})
install(TARGETS hydrodrive RUNTIME DESTINATION .)
install(DIRECTORY examples/ DESTINATION examples FILES_MATCHING PATTERN "*.txt")

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_VENDOR "the hydrodrive authors")
set(CPACK_PACKAGE_FILE_NAME hydrodrive-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
