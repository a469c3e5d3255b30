#!/usr/bin/env bash
# Measures lumora, the bare Qt tray program and the same with no timer side by side in one
# run on a private Xvfb with trayer as the notification area (see README.md, "Light as a bare
# tray icon").
#   bench/footprint.sh [BUILD_DIR]      IDLE_SECONDS (600), TYPING_SECONDS (120), STARTS (5),
#                                       HOUR_RUN (1: the fast-clock hours under strace),
#                                       CALLGRIND_SECONDS (120; 0 skips the callgrind runs)
# Needs xvfb, trayer, xdotool, strace, faketime and valgrind; run as root for /proc/<pid>/io.
set -euo pipefail
build=$(realpath "${1:-build}")
idle_seconds=${IDLE_SECONDS:-600}
hour_run=${HOUR_RUN:-1}
typing_seconds=${TYPING_SECONDS:-120}
callgrind_seconds=${CALLGRIND_SECONDS:-120}
starts=${STARTS:-5}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

. "$(dirname "$0")/private_desktop.sh"
start_private_desktop "$work"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
export LUMORA_APP_DIR="$work/app" LUMORA_USER_HIVE="$work/user.reg" LUMORA_SYSTEM_HIVE="$work/system.reg"
mkdir -p "$LUMORA_APP_DIR"
lumora="$build/bin/lumora"
bare="$build/bench/bare_tray"

# The first run creates the database and shows the window; every measured run is a later one.
"$lumora" & p=$!; sleep 3; kill -TERM $p; wait $p || true

ms_now() { echo $(( $(date +%s%N) / 1000000 )); }
# Milliseconds from start to the tray icon mapped in trayer, then the process ends.
time_to_icon() {  # program classname
  local t0 p t
  t0=$(ms_now)
  "$1" & p=$!
  until xdotool search --onlyvisible --classname "$2" >/dev/null 2>&1; do sleep 0.002; done
  t=$(( $(ms_now) - t0 ))
  kill -TERM $p; wait $p 2>/dev/null || true
  echo $t
}
# Resident and proportional memory in kB.
memory() { awk '/^Rss:/{r=$2} /^Pss:/{p=$2} END{print r, p}' "/proc/$1/smaps_rollup"; }
# CPU time of every thread in nanoseconds.
cpu_ns() { cat /proc/$1/task/*/schedstat | awk '{s+=$1} END{printf "%d\n", s}'; }
# Context switches of every thread: each is a wake-up of the process or a preemption.
switches() { cat /proc/$1/task/*/status | awk '/ctxt_switches/{s+=$2} END{print s}'; }
threads() { ls /proc/$1/task | wc -l; }

echo "== time to the tray icon (ms), $starts starts each, alternating"
for i in $(seq "$starts"); do
  echo "lumora $(time_to_icon "$lumora" lumora)  bare $(time_to_icon "$bare" bare_tray)"
done

"$lumora" 2>"$work/lumora.log" & L=$!
"$bare" & B=$!
"$bare" --no-timer & N=$!
until xdotool search --onlyvisible --classname lumora >/dev/null 2>&1 && \
      [ "$(xdotool search --onlyvisible --classname bare_tray 2>/dev/null | wc -l)" -ge 2 ]; do
  sleep 0.01
done
sleep 5
echo "== after start: rss pss (kB), threads"
echo "lumora $(memory $L) $(threads $L)"; echo "bare   $(memory $B) $(threads $B)"
grep -E "libcurl|libssl|libevdev|libgnutls" /proc/$L/maps | awk '{print "lumora maps", $6}' | sort -u || true

# Typing: five keys a second through XTest, as a steady typist, for `seconds`.
type_for() { local end=$(( $(date +%s) + $1 )); while [ "$(date +%s)" -lt $end ]; do xdotool key --delay 200 a s d f g >/dev/null 2>&1; done; }
per_hour() { awk -v a=$1 -v b=$2 -v s=$3 -v d=$4 'BEGIN{printf "%.3f", (b-a)/d*3600/s}'; }

declare -A c0 c1 s0 s1
for p in L B N; do c0[$p]=$(cpu_ns ${!p}); s0[$p]=$(switches ${!p}); done
sleep "$idle_seconds"
for p in L B N; do c1[$p]=$(cpu_ns ${!p}); s1[$p]=$(switches ${!p}); done
secs=$idle_seconds
echo "== after $idle_seconds idle seconds: rss pss (kB); CPU s/hour; switches/s; wake-ups/hour"
for p in L B N; do
  name=$([ $p = L ] && echo "lumora  " || ([ $p = B ] && echo "bare    " || echo "no-timer"))
  echo "$name $(memory ${!p}) $(per_hour ${c0[$p]} ${c1[$p]} $secs 1e9) $(awk -v a=${s0[$p]} -v b=${s1[$p]} -v s=$secs 'BEGIN{printf "%.2f", (b-a)/s}') $(per_hour ${s0[$p]} ${s1[$p]} $secs 1)"
done

for p in L B N; do c0[$p]=$(cpu_ns ${!p}); s0[$p]=$(switches ${!p}); done
type_for "$typing_seconds"
for p in L B N; do c1[$p]=$(cpu_ns ${!p}); s1[$p]=$(switches ${!p}); done
echo "== typing for $typing_seconds s: CPU s/hour; wake-ups/hour"
for p in L B N; do
  name=$([ $p = L ] && echo "lumora  " || ([ $p = B ] && echo "bare    " || echo "no-timer"))
  echo "$name $(per_hour ${c0[$p]} ${c1[$p]} $typing_seconds 1e9) $(per_hour ${s0[$p]} ${s1[$p]} $typing_seconds 1)"
done
kill -TERM $L $B $N; wait $L $B $N || true

# Instructions a second under callgrind, the three side by side: counting starts at zero
# once the programs have settled (lumora's quiet minute before its beat may sleep is over),
# then idle, then typing.
if [ "$callgrind_seconds" != 0 ]; then
  cg() { exec valgrind --tool=callgrind --callgrind-out-file="$work/cg.$1.%p" "${@:2}" 2>/dev/null; }
  cg lumora "$lumora" & CL=$!
  cg bare "$bare" & CB=$!
  cg notimer "$bare" --no-timer & CN=$!
  until xdotool search --onlyvisible --classname lumora >/dev/null 2>&1 && \
        [ "$(xdotool search --onlyvisible --classname bare_tray 2>/dev/null | wc -l)" -ge 2 ]; do
    sleep 0.1
  done
  sleep 90
  # Zeroes the counts of all three, waits (or types), dumps and prints each one's Ir a second.
  callgrind_round() {  # label seconds typing
    local f p
    for p in $CL $CB $CN; do callgrind_control -z $p >/dev/null 2>&1; done
    if [ "$3" = 1 ]; then type_for "$2"; else sleep "$2"; fi
    for p in $CL $CB $CN; do callgrind_control -d $p >/dev/null 2>&1; done
    sleep 1
    echo "== instructions a second, $1 ($2 s under callgrind)"
    for p in lumora:$CL bare:$CB no-timer:$CN; do
      f=$(ls -t "$work"/cg.*."${p#*:}".* 2>/dev/null | head -1)
      printf "%-8s %s\n" "${p%%:*}" "$(awk -v s=$2 '/^(summary|totals):/{t=$2} END{printf "%.0f", t/s}' "$f")"
    done
  }
  callgrind_round idle "$callgrind_seconds" 0
  callgrind_round typing "$callgrind_seconds" 1
  kill -TERM $CL $CB $CN; wait $CL $CB $CN 2>/dev/null || true
fi

# Two hours of each program's clock in two real minutes (libfaketime at 60 times), under
# strace for the flushes: the first hour holds the start, the second is an hour of a running
# day. /proc/<pid>/io for the bytes written in each.
faketime_lib=$(ls /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1)
io() { awk '/^(wchar|write_bytes)/{printf "%s ", $2}' "/proc/$1/io"; }  # in the order of the file
hour_run() {  # name program
  local p tracer t0 io0 io1 io2
  t0=$(date +%s.%N)
  env LD_PRELOAD="$faketime_lib" FAKETIME="+0 x60" "$2" & p=$!
  strace -qq -f -ttt -y -e trace=fsync,fdatasync,sync_file_range,syncfs,msync -o "$work/$1.strace" -p $p & tracer=$!
  io0=$(io $p); sleep 60; io1=$(io $p); sleep 60; io2=$(io $p)
  kill -INT $tracer; wait $tracer 2>/dev/null || true
  kill -TERM $p; wait $p 2>/dev/null || true
  for hour in 1 2; do
    awk -v t0="$t0" -v h=$hour '/sync/ && / = 0$/ { t = $2 - t0; if (t >= (h - 1) * 60 && t < h * 60) {
        n++; split($3, call, "("); calls[call[1]]++ } }
      END { printf "hour %d: flushes %d", h, n; for (c in calls) printf "  %s %d", c, calls[c]; print "" }' "$work/$1.strace"
  done
  echo "bytes (wchar write_bytes) at the start, after the first and the second hour: $io0/ $io1/ $io2"
}
[ "$hour_run" = 1 ] || exit 0
echo "== two hours of the program's clock (120 real seconds at x60)"
echo "-- lumora"; hour_run lumora "$lumora"
echo "-- bare";   hour_run bare "$bare"
