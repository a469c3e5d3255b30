# Installing Lumora. `cmake --install` installs the desktop program (the component
# `desktop`): the program, its empty usage database, the desktop entry, the session
# autostart entry and the icon, each in its usual place under the prefix. The report service
# is the component `report` (cmake/InstallReport.cmake), installed only when asked for;
# cmake/Package.cmake makes a Debian package of each (`cpack` in the build folder).
#
#   <prefix>/bin/lumora
#   <prefix>/libexec/lumora/lumora-transfer             run by the program for each exchange
#   <prefix>/share/lumora/lme.lmt                        copied to each user's data folder
#   <prefix>/share/applications/lumora.desktop
#   <prefix>/share/icons/hicolor/{scalable,32x32,48x48}/apps/lumora.{svg,png}
#   <sysconfdir>/xdg/autostart/lumora.desktop            /etc/xdg/autostart for /usr
#   <prefix>/share/doc/lumora/{help.html,copyright,changelog.gz}
#   <prefix>/share/man/man1/lumora.1.gz
#   <prefix>/share/metainfo/org.quarnel.lumora.metainfo.xml
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/LumoraInstallDirs.cmake)
# Every rule here without a component of its own belongs to the desktop program's package.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME desktop)

install(TARGETS lumora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds its transfer helper at <bindir>/../libexec/lumora.
install(TARGETS lumora-transfer RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lumora)
# The program finds it at <bindir>/../share/lumora, so it follows the data folder.
install(FILES ${LUMORA_BIN_DIR}/lme.lmt DESTINATION ${CMAKE_INSTALL_DATADIR}/lumora)

# The help page, the man page, the AppStream metadata, the licence and the changelog. The
# help page also sits in the build tree where a built program looks for it
# (<bindir>/../share/doc/lumora), so Online Help works before installing too.
set(LUMORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lumora)
configure_file(${CMAKE_SOURCE_DIR}/data/help/help.html.in ${CMAKE_BINARY_DIR}/share/doc/lumora/help.html @ONLY)
set(lumora_package_files ${CMAKE_BINARY_DIR}/package)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/copyright.in ${lumora_package_files}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog.in ${lumora_package_files}/changelog @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/lumora.1.in ${lumora_package_files}/lumora.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/lumora-report.8.in ${lumora_package_files}/lumora-report.8 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/org.quarnel.lumora.metainfo.xml.in
               ${lumora_package_files}/org.quarnel.lumora.metainfo.xml @ONLY)
# Compressed without a name or a time stamp, so each build gives the same bytes.
set(lumora_compressed)
foreach(file changelog lumora.1 lumora-report.8)
  add_custom_command(
    OUTPUT ${lumora_package_files}/${file}.gz
    COMMAND gzip -9nkf ${lumora_package_files}/${file}
    DEPENDS ${lumora_package_files}/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND lumora_compressed ${lumora_package_files}/${file}.gz)
endforeach()
add_custom_target(lumora_docs ALL DEPENDS ${lumora_compressed})
install(FILES ${CMAKE_BINARY_DIR}/share/doc/lumora/help.html ${lumora_package_files}/copyright
              ${lumora_package_files}/changelog.gz
        DESTINATION ${LUMORA_DOC_DIR})
install(FILES ${lumora_package_files}/lumora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${lumora_package_files}/org.quarnel.lumora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the drawing itself, and the two small sizes menus and panels ask for first,
# rendered from it when rsvg-convert is there (scripts/setup installs it).
set(LUMORA_ICON_SOURCE ${CMAKE_SOURCE_DIR}/data/icons/hicolor/scalable/apps/lumora.svg)
install(FILES ${LUMORA_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(LUMORA_RSVG_CONVERT rsvg-convert)
if(LUMORA_RSVG_CONVERT)
  set(lumora_rendered_icons)
  foreach(size 32 48)
    set(folder ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
    add_custom_command(
      OUTPUT ${folder}/lumora.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${LUMORA_RSVG_CONVERT} --width ${size} --height ${size} --output ${folder}/lumora.png
              ${LUMORA_ICON_SOURCE}
      DEPENDS ${LUMORA_ICON_SOURCE}
      COMMENT "Rendering the ${size}x${size} icon"
      VERBATIM)
    install(FILES ${folder}/lumora.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    list(APPEND lumora_rendered_icons ${folder}/lumora.png)
  endforeach()
  add_custom_target(lumora_icons ALL DEPENDS ${lumora_rendered_icons})
else()
  message(STATUS "rsvg-convert not found: only the scalable icon will be installed")
  add_custom_target(lumora_icons)
endif()

# The desktop and autostart entries name the program by its full path, and the autostart
# folder depends on the prefix (/etc/xdg/autostart for /usr), so both are settled at install
# time, when `cmake --install --prefix` or cpack has fixed the prefix.
install(CODE "
  set(LUMORA_DESKTOP_SOURCE_DIR \"${CMAKE_SOURCE_DIR}/data\")
  set(LUMORA_DESKTOP_STAGING_DIR \"${CMAKE_BINARY_DIR}/desktop-entries\")
  set(LUMORA_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(LUMORA_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
  set(LUMORA_INSTALL_SYSCONFDIR \"${CMAKE_INSTALL_SYSCONFDIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntries.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/InstallReport.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
