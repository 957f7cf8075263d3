# Installing the desktop game, and the Debian package made from it.
#
#   cmake --install build/release --prefix /usr/local
#   cd build/release && cpack -G DEB       # timeseek_<version>_<arch>.deb
#
# Debian keeps games apart: the executable in games/ (/usr/games), its data in
# share/games/timeseek, where the game looks beside its own place. The desktop
# entry, the icons of the hicolor theme, the AppStream metadata and the manual
# page go where desktops, software centres and man look for them.

set(TIMESEEK_INSTALL_GAMES_DIR "games")
set(TIMESEEK_INSTALL_DATA_DIR "share/games/timeseek")
set(packaging "${PROJECT_SOURCE_DIR}/packaging")

install(TARGETS timeseek RUNTIME DESTINATION ${TIMESEEK_INSTALL_GAMES_DIR})
install(DIRECTORY ${TIMESEEK_ASSETS_DIR}/ DESTINATION ${TIMESEEK_INSTALL_DATA_DIR}
        PATTERN "README.md" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/app/timeseek.desktop DESTINATION share/applications)
foreach(size IN ITEMS 16 24 32 48 64 128 256 512)
  install(FILES ${packaging}/icons/timeseek-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME timeseek.png)
endforeach()
install(FILES ${packaging}/icons/timeseek.svg DESTINATION share/icons/hicolor/scalable/apps)

# The release in the metadata is the project's version; its date the day of
# the build, or SOURCE_DATE_EPOCH's for a reproducible one.
string(TIMESTAMP TIMESEEK_RELEASE_DATE "%Y-%m-%d" UTC)
set(TIMESEEK_METAINFO "${PROJECT_BINARY_DIR}/packaging/io.github.timeseek.Timeseek.metainfo.xml")
configure_file(${packaging}/io.github.timeseek.Timeseek.metainfo.xml.in "${TIMESEEK_METAINFO}" @ONLY)
install(FILES "${TIMESEEK_METAINFO}" DESTINATION share/metainfo)

# The manual page, packed as Debian wants it (gzip without a time stamp, so
# the same page packs to the same bytes).
find_program(TIMESEEK_GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${TIMESEEK_MAN_PAGE}.gz"
  COMMAND ${TIMESEEK_GZIP} -9 -n -c "${TIMESEEK_MAN_PAGE}" > "${TIMESEEK_MAN_PAGE}.gz"
  DEPENDS "${TIMESEEK_MAN_PAGE}"
  COMMENT "Packing the manual page")
add_custom_target(timeseek_man_gz ALL DEPENDS "${TIMESEEK_MAN_PAGE}.gz")
install(FILES "${TIMESEEK_MAN_PAGE}.gz" DESTINATION share/man/man6)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "timeseek")
set(CPACK_PACKAGE_VENDOR "The Timeseek developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drag time back and forth and find the objects in order")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Each level of Timeseek is a small diorama that a timeline moves through time. "
    "Drag the time slider to move the scene backwards and forwards, pan and zoom, "
    "and find the objects of the target pictures, in order. Thirty levels, in "
    "English and Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")  # as Debian packs its own
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Timeseek developers <timeseek@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/timeseek/timeseek")
# The libraries the executable links (GLFW, OpenAL Soft, libsndfile, OpenSSL,
# ...) as dpkg-shlibdeps finds them; the font is read from the system at run
# time, and Mesa's drivers draw where there is no other.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
