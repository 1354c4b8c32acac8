# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installing the program as a desktop application (cmake --install; the Debian package in debian/
# installs the same way). Everything the desktop shows of the program is filed under one
# application id, the one its windows carry (ui/program.h).
include(GNUInstallDirs)

set(PROGNOZ_APP_ID org.prognozpogody.Prognoz)

# The icon theme wants the drawing at several sizes; they are rendered from the one drawing at
# build time, whole multiples only, so that no pixel of it is smeared.
set(PROGNOZ_ICON_SIZES 32 64 128 256)
add_executable(prognoz_render_icon ${CMAKE_CURRENT_LIST_DIR}/render_icon.cpp)
target_link_libraries(prognoz_render_icon PRIVATE Qt6::Gui)
set(prognoz_icons)
foreach(size IN LISTS PROGNOZ_ICON_SIZES)
  set(folder ${PROJECT_BINARY_DIR}/icons/${size}x${size}/apps)
  add_custom_command(
    OUTPUT ${folder}/${PROGNOZ_APP_ID}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND prognoz_render_icon ${PROJECT_SOURCE_DIR}/assets/prognoz.xpm ${size} ${folder}/${PROGNOZ_APP_ID}.png
    DEPENDS prognoz_render_icon ${PROJECT_SOURCE_DIR}/assets/prognoz.xpm
    COMMENT "Rendering the icon at ${size} by ${size} pixels"
    VERBATIM)
  list(APPEND prognoz_icons ${folder}/${PROGNOZ_APP_ID}.png)
endforeach()
add_custom_target(prognoz_icons ALL DEPENDS ${prognoz_icons})

# The manual pages go compressed, as distributions keep them (gzip -n: no name or time stamp
# inside, so the same sources give the same bytes): English, and Russian beside it, which man
# shows under a Russian locale.
foreach(page IN ITEMS prognoz.1 ru/prognoz.1)
  get_filename_component(folder ${PROJECT_BINARY_DIR}/doc/${page} DIRECTORY)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/doc/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/doc/${page} ${PROJECT_BINARY_DIR}/doc/${page}
    COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/doc/${page}
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/${page}
    VERBATIM)
endforeach()
add_custom_target(prognoz_documents ALL
  DEPENDS ${PROJECT_BINARY_DIR}/doc/prognoz.1.gz ${PROJECT_BINARY_DIR}/doc/ru/prognoz.1.gz)

# The release the metainfo announces is the project's version, set once in project().
configure_file(${PROJECT_SOURCE_DIR}/assets/${PROGNOZ_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${PROGNOZ_APP_ID}.metainfo.xml @ONLY)

install(TARGETS prognoz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/doc/prognoz.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/doc/ru/prognoz.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${PROJECT_SOURCE_DIR}/assets/${PROGNOZ_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${PROGNOZ_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The photograph's licence asks for its credit to travel with the program.
install(FILES ${PROJECT_SOURCE_DIR}/assets/PHOTO-LICENSE.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(PROGNOZ_BUILD_TESTS AND NOT PROGNOZ_UNIT_TESTS_ONLY)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/install ${PROJECT_BINARY_DIR}/tests/install)
endif()
