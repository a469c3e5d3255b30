# Two Debian packages from one build (`cpack` in the build folder): lumora, the desktop
# program (the install component `desktop`), and lumora-report, the report service (the
# component `report`). Their files are staged under DESTDIR with the real /usr prefix, so
# the autostart entry and the service's settings land in /etc as on an installed system.
# Expects lumora_sysconfdir() from LumoraInstallDirs.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL desktop report)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each package's description below starts with its own summary; without this CPack would
# put the project's summary in front of both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE lumora)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LUMORA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
lumora_sysconfdir(lumora_package_sysconfdir "${CPACK_PACKAGING_INSTALL_PREFIX}" "${CMAKE_INSTALL_SYSCONFDIR}")
set(lumora_control_files ${CMAKE_BINARY_DIR}/debian)

# lumora: the desktop program.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME lumora)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION
    "${PROJECT_DESCRIPTION}
Lumora lives in the notification area and watches the keyboard and the two
main mouse buttons once a second. It plans the day as short Micro Pauses and
longer Rest Breaks, and shows a small countdown window when a break falls due
and you have not already rested long enough. It keeps your daily usage in a
small database in your own data folder.")
# The libraries the program links, found by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SHLIBDEPS ON)
# xdg-open shows the online report and the help pages; everything else works without it.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS xdg-utils)
# The break sounds, off by default, load libcanberra at run time and play the desktop's
# sound theme.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SUGGESTS "libcanberra0, sound-theme-freedesktop")
# The autostart entry lives in /etc, so an administrator's change to it (say, switching it
# off for every user) survives upgrades; `dpkg --purge` removes it.
file(WRITE ${lumora_control_files}/desktop/conffiles
     "${lumora_package_sysconfdir}/xdg/autostart/lumora.desktop\n")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_CONTROL_EXTRA ${lumora_control_files}/desktop/conffiles)

# lumora-report: the report service, run by systemd as a dynamic user (no account to make).
set(CPACK_DEBIAN_REPORT_PACKAGE_NAME lumora-report)
set(CPACK_DEBIAN_REPORT_PACKAGE_SECTION web)
set(CPACK_DEBIAN_REPORT_DESCRIPTION
    "Report service of Lumora's online reporting
lumora-report is the web service that Lumora, the break reminder, talks to for
online reporting: it takes the program's sign-ups, stores the daily usage each
copy uploads and shows each user a report page. It keeps its data in SQLite or
PostgreSQL.
.
The package runs it as a systemd service listening on 127.0.0.1:8080, with
its SQLite database in /var/lib/lumora-report and its settings in
/etc/lumora-report.env.")
set(CPACK_DEBIAN_REPORT_PACKAGE_SHLIBDEPS ON)
# The settings file is the administrator's: an upgrade keeps their changes and
# `dpkg --purge` removes it. The scripts enable, start, restart and stop the service as
# dh_installsystemd's do.
file(WRITE ${lumora_control_files}/report/conffiles "${lumora_package_sysconfdir}/lumora-report.env\n")
set(CPACK_DEBIAN_REPORT_PACKAGE_CONTROL_EXTRA ${lumora_control_files}/report/conffiles)
foreach(script postinst prerm postrm)
  configure_file(${CMAKE_SOURCE_DIR}/data/debian/lumora-report.${script}
                 ${lumora_control_files}/report/${script} COPYONLY)
  list(APPEND CPACK_DEBIAN_REPORT_PACKAGE_CONTROL_EXTRA ${lumora_control_files}/report/${script})
endforeach()
include(CPack)
