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
