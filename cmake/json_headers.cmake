# nlohmann-json (Debian's nlohmann-json3-dev, 3.11) reads the requirements of
# a design. It is header-only; as with fmt, the cross builds must not see the
# system's whole include folder, so every build takes its headers from a copy
# in the build tree that holds nothing else: target hydro_json.
find_path(HYDRODRIVE_JSON_INCLUDE_DIR NAMES nlohmann/json.hpp PATHS /usr/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "The folder that holds nlohmann/ (Debian's nlohmann-json3-dev)")
if(NOT HYDRODRIVE_JSON_INCLUDE_DIR)
  message(FATAL_ERROR "nlohmann-json's headers are missing: install Debian's nlohmann-json3-dev.")
endif()
file(STRINGS ${HYDRODRIVE_JSON_INCLUDE_DIR}/nlohmann/detail/abi_macros.hpp json_major_line
     REGEX "^#define NLOHMANN_JSON_VERSION_MAJOR [0-9]+")
if(NOT json_major_line MATCHES "MAJOR 3( |$)")
  message(FATAL_ERROR "nlohmann-json 3 is needed (Debian's nlohmann-json3-dev 3.11).")
endif()

set(json_copy ${CMAKE_BINARY_DIR}/json-headers)
file(COPY ${HYDRODRIVE_JSON_INCLUDE_DIR}/nlohmann DESTINATION ${json_copy})
file(GLOB_RECURSE json_headers ${HYDRODRIVE_JSON_INCLUDE_DIR}/nlohmann/*.hpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${json_headers})

add_library(hydro_json INTERFACE)
target_include_directories(hydro_json SYSTEM INTERFACE ${json_copy})
