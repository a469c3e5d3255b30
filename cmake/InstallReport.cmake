# Installing the report service, the component `report`: only on request
# (`cmake --install build --component report`), so a plain install stays the desktop
# program's; the lumora-report package holds the same files.
#
#   <prefix>/bin/lumora-report
#   <prefix>/lib/systemd/system/lumora-report.service    /usr/lib/systemd/system for /usr
#   <sysconfdir>/lumora-report.env                       the unit's settings, mode 0600, kept
#                                                        when already there
#   <prefix>/share/man/man8/lumora-report.8.gz
#   <prefix>/share/doc/lumora-report/{copyright,changelog.gz}
#   <prefix>/share/lintian/overrides/lumora-report
#
# Expects lumora_package_files (the configured and compressed documents) from Install.cmake.
set(lumora_report_rule COMPONENT report EXCLUDE_FROM_ALL)
# Building the service alone (scripts/run-report) makes its documents too, so the install
# that may follow finds them.
add_dependencies(lumora_report lumora_docs)

install(TARGETS lumora_report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} ${lumora_report_rule})
install(FILES ${lumora_package_files}/lumora-report.8.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man8
        ${lumora_report_rule})
install(FILES ${lumora_package_files}/copyright ${lumora_package_files}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumora-report ${lumora_report_rule})
# The settings file is readable by root only on purpose; lintian is told so.
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/lumora-report.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME lumora-report
        ${lumora_report_rule})

# The unit names the program and its settings file by their full paths, so it is written at
# install time, when `cmake --install --prefix` or cpack has fixed the prefix.
install(CODE "
  set(LUMORA_REPORT_SOURCE_DIR \"${CMAKE_SOURCE_DIR}/data\")
  set(LUMORA_REPORT_STAGING_DIR \"${CMAKE_BINARY_DIR}/report-service\")
  set(LUMORA_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(LUMORA_INSTALL_SYSCONFDIR \"${CMAKE_INSTALL_SYSCONFDIR}\")"
  ${lumora_report_rule})
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallReportService.cmake ${lumora_report_rule})
