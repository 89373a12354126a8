# The page's release: hydrodrive-<version>-web.zip, made by cpack, holding one
# folder with the built page, which runs opened from the disk, the licence and
# the licence of the chart library it carries. The version is the project's, as
# the module's version() gives it.

install(DIRECTORY ${HYDRODRIVE_PAGE_DIR}/ DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${modules}/uplot/LICENSE DESTINATION . RENAME LICENSE-uPlot.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_VENDOR "the hydrodrive authors")
set(CPACK_PACKAGE_FILE_NAME hydrodrive-${PROJECT_VERSION}-web)
include(CPack)
