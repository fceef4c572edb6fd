# The installed game: bin/moonpuffs, its data and generated sounds under share/moonpuffs (the installed
# executable looks for them beside its own bin/ folder), a desktop entry, a manual page and an icon
# (SVG plus PNG sizes for menus that want a bitmap).
include(GNUInstallDirs)

install(TARGETS moonpuffs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The data tree as the build assembles it (cmake/Data.cmake): data/ of the sources, each activity
# folder's art at its place under art/, and the merged texts instead of the shared ones.
set(installed_data ${CMAKE_INSTALL_DATADIR}/moonpuffs/data)
install(DIRECTORY ${MOONPUFFS_DATA_SOURCE}/ DESTINATION ${installed_data}
  PATTERN "README.md" EXCLUDE PATTERN "narrations" EXCLUDE REGEX "/i18n/labels\\.json$" EXCLUDE)
foreach(entry ${MOONPUFFS_ACTIVITY_ART})
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 where)
  list(GET pair 1 folder)
  install(DIRECTORY ${folder}/ DESTINATION ${installed_data}/${where} PATTERN "README.md" EXCLUDE)
endforeach()
install(FILES ${MOONPUFFS_DATA_DIR}/i18n/labels.json DESTINATION ${installed_data}/i18n)
install(DIRECTORY ${MOONPUFFS_DATA_DIR}/narrations DESTINATION ${installed_data})
install(DIRECTORY ${MOONPUFFS_GENERATED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/moonpuffs/generated
  PATTERN ".cache" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/tools/install/moonpuffs.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The manual page and the changelog ship compressed, as Debian's tools expect (-n: no time stamp, so
# the same sources give the same package).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(compressed "")
foreach(doc moonpuffs.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND ${GZIP_EXECUTABLE} -9nc ${CMAKE_SOURCE_DIR}/tools/install/${doc} > ${CMAKE_BINARY_DIR}/doc/${doc}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/install/${doc}
    VERBATIM)
  list(APPEND compressed ${CMAKE_BINARY_DIR}/doc/${doc}.gz)
endforeach()
add_custom_target(moonpuffs_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/doc/moonpuffs.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/moonpuffs)

set(MOONPUFFS_ICON ${CMAKE_SOURCE_DIR}/data/art/app/moonpuffs.svg)
install(FILES ${MOONPUFFS_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_executable(moonpuffs_icon ${CMAKE_SOURCE_DIR}/tools/install/Icon.cpp)
target_link_libraries(moonpuffs_icon PRIVATE PkgConfig::RSVG)
set(icon_pngs "")
foreach(size 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/moonpuffs.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND moonpuffs_icon ${MOONPUFFS_ICON} ${size} ${png}
    DEPENDS moonpuffs_icon ${MOONPUFFS_ICON}
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(moonpuffs_icons ALL DEPENDS ${icon_pngs})

# The Debian package. The shared libraries it needs are read from the executable (dpkg-shlibdeps);
# the fonts of the text's font chain are files it opens by path, so they are named here.
set(CPACK_PACKAGE_NAME moonpuffs)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Moonpuffs developers <moonpuffs@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual-pet game for children with learning mini-games")
# The long description: CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three pets - a sloth, a cat and a unicorn - live in their own worlds on a
scrolling hub. A child bathes, feeds and dresses them and plays short
educational mini-games; good answers pay stars, stars buy items, and
everything is written and spoken in nine languages. It plays with a mouse
or a finger.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is loaded at run time (see core/CMakeLists.txt), so the executable does not name it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-dejavu-core, fonts-nanum, libcurl4")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
