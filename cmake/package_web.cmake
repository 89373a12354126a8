# The page's release: hydrodrive-<version>-web.zip, made by cpack, holding one
# folder with the built page, which runs opened from the disk, the licence and
# the licence of the chart library it carries, a README for the page's users
# and the examples. The version is the project's, as the module's version()
# gives it.

install(DIRECTORY ${HYDRODRIVE_PAGE_DIR}/ DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${modules}/uplot/LICENSE DESTINATION . RENAME LICENSE-uPlot.txt)
# A short README for the page's users, and the example answers files to open.
configure_file(${PROJECT_SOURCE_DIR}/packaging/web/README.txt ${CMAKE_BINARY_DIR}/README-page.txt @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/README-page.txt DESTINATION . RENAME README.txt)
install(FILES ${PROJECT_SOURCE_DIR}/examples/cylinder.txt ${PROJECT_SOURCE_DIR}/examples/motor.txt DESTINATION examples)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_VENDOR "the hydrodrive authors")
set(CPACK_PACKAGE_FILE_NAME hydrodrive-${PROJECT_VERSION}-web)
include(CPack)
