# Read by cpack before each package is made: which install components go into
# it. The .deb takes the Debian files, the .tar.gz its README and LICENSE at
# the top; both take the rest.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(package_component deb)
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  set(package_component tgz)
endif()
if(DEFINED package_component)
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_directory)
  set(CPACK_INSTALL_CMAKE_PROJECTS
      "${build_directory};hydrodrive;Unspecified;/"
      "${build_directory};hydrodrive;${package_component};/")
endif()
