# GoogleTest built for Windows from the sources that Debian's googletest package
# installs; nothing is downloaded.
set(HYDRODRIVE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources, built for the target system")
if(NOT EXISTS ${HYDRODRIVE_GTEST_SOURCE}/googletest/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${HYDRODRIVE_GTEST_SOURCE}: install Debian's googletest package "
                      "or set HYDRODRIVE_GTEST_SOURCE")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${HYDRODRIVE_GTEST_SOURCE}/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
