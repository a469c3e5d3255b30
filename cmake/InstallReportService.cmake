# Runs inside `cmake --install --component report` (and cpack), when the prefix is final:
# writes the systemd unit with the full paths of the installed program and of its settings
# file and installs it, and puts the default settings file in place unless one is already
# there, so reinstalling by hand keeps an administrator's settings. Expects
# LUMORA_REPORT_SOURCE_DIR, LUMORA_REPORT_STAGING_DIR and the configured
# LUMORA_INSTALL_BINDIR and LUMORA_INSTALL_SYSCONFDIR.
include(${CMAKE_CURRENT_LIST_DIR}/LumoraInstallDirs.cmake)

# A unit file reads `%` as the start of a specifier; `%%` is a plain one.
function(lumora_unit_text out text)
  string(REPLACE "%" "%%" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The program as the first word of ExecStart: plain when the path holds only ordinary
# characters, else quoted and escaped as systemd reads a command line, so a prefix with
# blanks, quotes or `%` still names the one program (systemd expands no `$` in that word).
function(lumora_unit_command_word out path)
  if(path MATCHES "^[A-Za-z0-9/._+-]+$")
    set(${out} "${path}" PARENT_SCOPE)
    return()
  endif()
  set(word "${path}")
  string(REPLACE "\\" "\\\\" word "${word}")
  string(REPLACE "\"" "\\\"" word "${word}")
  lumora_unit_text(word "${word}")
  set(${out} "\"${word}\"" PARENT_SCOPE)
endfunction()

lumora_full_dir(lumora_bindir "${LUMORA_INSTALL_BINDIR}")
lumora_sysconfdir(lumora_sysconfdir "${CMAKE_INSTALL_PREFIX}" "${LUMORA_INSTALL_SYSCONFDIR}")
set(lumora_program "${lumora_bindir}/lumora-report")
set(lumora_environment_file "${lumora_sysconfdir}/lumora-report.env")
if("${lumora_program}${lumora_environment_file}" MATCHES "[\n\r]")
  message(FATAL_ERROR "The install prefix holds a line break; a systemd unit cannot name such a program.")
endif()

lumora_unit_command_word(LUMORA_REPORT_EXEC "${lumora_program}")
lumora_unit_text(LUMORA_REPORT_ENVIRONMENT_FILE "${lumora_environment_file}")
file(READ "${LUMORA_REPORT_SOURCE_DIR}/lumora-report.service.in" unit)
string(CONFIGURE "${unit}" unit @ONLY)
# A staging folder of each destination's own, as for the desktop entries.
string(SHA1 lumora_destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(LUMORA_REPORT_STAGING_DIR "${LUMORA_REPORT_STAGING_DIR}/${lumora_destination}")
file(MAKE_DIRECTORY "${LUMORA_REPORT_STAGING_DIR}")
file(WRITE "${LUMORA_REPORT_STAGING_DIR}/lumora-report.service" "${unit}")
lumora_full_dir(lumora_unit_dir "lib/systemd/system")
file(INSTALL DESTINATION "${lumora_unit_dir}" TYPE FILE
     FILES "${LUMORA_REPORT_STAGING_DIR}/lumora-report.service")
file(REMOVE_RECURSE "${LUMORA_REPORT_STAGING_DIR}")

# It may come to hold a database password: readable by root only.
if(EXISTS "$ENV{DESTDIR}${lumora_environment_file}")
  message(STATUS "Keeping: $ENV{DESTDIR}${lumora_environment_file}")
else()
  file(INSTALL DESTINATION "${lumora_sysconfdir}" TYPE FILE
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE
       FILES "${LUMORA_REPORT_SOURCE_DIR}/lumora-report.env")
endif()
