# fmt (Debian's libfmt-dev, fmt 9) writes the shortest decimals of the figures
# file. It is used header-only (FMT_HEADER_ONLY), so the static program, the
# page and hydrodrive.exe need no fmt library. The cross builds must not see the
# system's whole include folder, so every build takes fmt's headers from a copy
# in the build tree that holds nothing else: target hydro_fmt.
find_path(HYDRODRIVE_FMT_INCLUDE_DIR NAMES fmt/format.h fmt/core.h PATHS /usr/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "The folder that holds fmt/ (Debian's libfmt-dev)")
if(NOT HYDRODRIVE_FMT_INCLUDE_DIR)
  message(FATAL_ERROR "fmt's headers are missing: install Debian's libfmt-dev.")
endif()
file(STRINGS ${HYDRODRIVE_FMT_INCLUDE_DIR}/fmt/core.h fmt_version_line REGEX "^#define FMT_VERSION [0-9]+")
string(REGEX REPLACE "^#define FMT_VERSION ([0-9]+).*" "\\1" fmt_version "${fmt_version_line}")
if(NOT fmt_version MATCHES "^9[0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "fmt 9 is needed (Debian's libfmt-dev 9.1); found FMT_VERSION ${fmt_version}.")
endif()

set(fmt_copy ${CMAKE_BINARY_DIR}/fmt-headers)
file(GLOB fmt_headers ${HYDRODRIVE_FMT_INCLUDE_DIR}/fmt/*.h)
file(COPY ${fmt_headers} DESTINATION ${fmt_copy}/fmt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fmt_headers})

add_library(hydro_fmt INTERFACE)
target_include_directories(hydro_fmt SYSTEM INTERFACE ${fmt_copy})
target_compile_definitions(hydro_fmt INTERFACE FMT_HEADER_ONLY)
