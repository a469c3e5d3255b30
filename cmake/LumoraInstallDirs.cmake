# Install folders settled at install time, when `cmake --install --prefix` or cpack has
# fixed the prefix.
#
# lumora_sysconfdir(<out> <prefix> <sysconfdir>)
#
# The folder that holds system-wide configuration for an install under <prefix>, by the
# GNU rules: /etc for the /usr prefix (and for /), /etc/opt/... for a prefix under /opt,
# else <prefix>/<sysconfdir>. An absolute <sysconfdir> is used as it stands. Used both when
# configuring and at install time, when `cmake --install --prefix` may name a new prefix.
function(lumora_sysconfdir out prefix sysconfdir)
  if(IS_ABSOLUTE "${sysconfdir}")
    set(folder "${sysconfdir}")
  elseif(prefix MATCHES "^/(usr/?)?$")
    set(folder "/${sysconfdir}")
  elseif(prefix MATCHES "^/opt/")
    string(REGEX REPLACE "/+$" "" trimmed "${prefix}")
    set(folder "/${sysconfdir}${trimmed}")
  else()
    string(REGEX REPLACE "/+$" "" trimmed "${prefix}")
    set(folder "${trimmed}/${sysconfdir}")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# lumora_full_dir(<out> <dir>)
#
# <dir> (a GNUInstallDirs value) as an absolute folder under the install prefix.
function(lumora_full_dir out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    string(REGEX REPLACE "/+$" "" prefix "${CMAKE_INSTALL_PREFIX}")
    set(${out} "${prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
