# Sourced by the benchmark scripts: starts a private Xvfb with trayer as its notification
# area, exports DISPLAY, and returns once trayer has its window. $1 is the run's work folder;
# the caller's EXIT trap ends both. Needs xvfb, trayer and xdotool.
start_private_desktop() {
  local work=$1
  exec 3>"$work/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 2>/dev/null &
  until [ -s "$work/display" ]; do sleep 0.05; done
  export DISPLAY=":$(head -1 "$work/display")"
  trayer --edge top --align right --widthtype request --height 32 --SetDockType false &
  until xdotool search --class trayer >/dev/null 2>&1; do sleep 0.05; done
}
