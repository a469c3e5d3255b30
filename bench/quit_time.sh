#!/usr/bin/env bash
# Milliseconds from SIGTERM to the end of the process, for the real program on a private
# Xvfb with trayer as the notification area (see README.md, "Quitting").
#   bench/quit_time.sh [BUILD_DIR]      RUNS (15), SETTLE_SECONDS (2),
#                                       WRITE_LOAD (0; 1: a writer fills the page cache beside)
# Each run is a later run (the icon only, as on every start after the first): it waits for
# the icon in the tray, lets the start settle, sends SIGTERM and waits for the process.
# Needs xvfb, trayer and xdotool.
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${RUNS:-15}
settle=${SETTLE_SECONDS:-2}
write_load=${WRITE_LOAD:-0}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

. "$(dirname "$0")/private_desktop.sh"
start_private_desktop "$work"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
export LUMORA_APP_DIR="$work/app" LUMORA_USER_HIVE="$work/user.reg" LUMORA_SYSTEM_HIVE="$work/system.reg"
mkdir -p "$LUMORA_APP_DIR"
lumora="$build/bin/lumora"

wait_for_icon() {
  until xdotool search --onlyvisible --classname lumora >/dev/null 2>&1; do sleep 0.02; done
}

# The first run makes the database and shows the window; every measured run is a later one.
"$lumora" 2>/dev/null & p=$!; wait_for_icon; sleep "$settle"; kill -TERM $p; wait $p || true

if [ "$write_load" = 1 ]; then
  # Dirty pages waiting for the disk, as a build or a copy beside leaves them.
  (while :; do dd if=/dev/zero of="$work/load" bs=1M count=512 status=none; done) &
fi

times=()
for i in $(seq "$runs"); do
  "$lumora" 2>>"$work/lumora.log" & p=$!
  wait_for_icon
  sleep "$settle"
  t0=$(date +%s%N)
  kill -TERM $p
  status=0; wait $p || status=$?
  t=$(( ($(date +%s%N) - t0) / 1000000 ))
  [ "$status" = 0 ] || echo "run $i: exit status $status" >&2
  times+=("$t")
  echo "run $i: $t ms"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {
  printf "median %d ms, min %d ms, max %d ms over %d runs\n", a[int((NR + 1) / 2)], a[1], a[NR], NR }'
