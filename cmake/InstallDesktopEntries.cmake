# Runs inside `cmake --install` (and cpack), when the prefix is final: writes the desktop
# entry and the session autostart entry with the full path of the installed program, and
# installs them. Expects LUMORA_DESKTOP_SOURCE_DIR, LUMORA_DESKTOP_STAGING_DIR and the
# configured LUMORA_INSTALL_BINDIR, LUMORA_INSTALL_DATADIR, LUMORA_INSTALL_SYSCONFDIR.
include(${CMAKE_CURRENT_LIST_DIR}/LumoraInstallDirs.cmake)

# The program as an Exec word: plain when the path holds only ordinary characters, else
# quoted and escaped as desktop entries require, so a prefix with blanks or `$` still names
# the one program and nothing else.
function(lumora_exec_word out path)
  if(path MATCHES "^[A-Za-z0-9/._+-]+$")
    set(${out} "${path}" PARENT_SCOPE)
    return()
  endif()
  set(word "${path}")
  string(REPLACE "\\" "\\\\\\\\" word "${word}")
  string(REPLACE "\"" "\\\\\"" word "${word}")
  string(REPLACE "`" "\\\\`" word "${word}")
  string(REPLACE "$" "\\\\$" word "${word}")
  string(REPLACE "%" "%%" word "${word}")
  set(${out} "\"${word}\"" PARENT_SCOPE)
endfunction()

lumora_full_dir(lumora_bindir "${LUMORA_INSTALL_BINDIR}")
lumora_full_dir(lumora_datadir "${LUMORA_INSTALL_DATADIR}")
lumora_sysconfdir(lumora_sysconfdir "${CMAKE_INSTALL_PREFIX}" "${LUMORA_INSTALL_SYSCONFDIR}")
set(lumora_program "${lumora_bindir}/lumora")
if(lumora_program MATCHES "[\n\r]")
  message(FATAL_ERROR "The install prefix holds a line break; a desktop entry cannot name such a program.")
endif()

lumora_exec_word(LUMORA_DESKTOP_EXEC "${lumora_program}")
string(REPLACE "\\" "\\\\" LUMORA_DESKTOP_TRYEXEC "${lumora_program}")

# Each destination gets a staging folder of its own: two installs at once (the tests' installs
# side by side, or cpack beside a hand install) would otherwise write and read the same files.
string(SHA1 lumora_destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(LUMORA_DESKTOP_STAGING_DIR "${LUMORA_DESKTOP_STAGING_DIR}/${lumora_destination}")
file(MAKE_DIRECTORY "${LUMORA_DESKTOP_STAGING_DIR}")
foreach(entry lumora lumora-autostart)
  file(READ "${LUMORA_DESKTOP_SOURCE_DIR}/${entry}.desktop.in" text)
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE "${LUMORA_DESKTOP_STAGING_DIR}/${entry}.desktop" "${text}")
endforeach()

file(INSTALL DESTINATION "${lumora_datadir}/applications" TYPE FILE
     FILES "${LUMORA_DESKTOP_STAGING_DIR}/lumora.desktop")
file(INSTALL DESTINATION "${lumora_sysconfdir}/xdg/autostart" TYPE FILE
     RENAME lumora.desktop FILES "${LUMORA_DESKTOP_STAGING_DIR}/lumora-autostart.desktop")
file(REMOVE_RECURSE "${LUMORA_DESKTOP_STAGING_DIR}")
