#!/usr/bin/env bash
# Builds the program and the simulated drive line, starts the line with the drives of
# scripts/demo-drives.txt (QM25 at 1, QM150 at 2, QM250 at 3) on a pseudo-terminal, and
# runs the program with COM1 pointed at it. Without a display the program runs on the offscreen platform,
# saves a screenshot to out/screenshot.png and quits after a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kestrav drivesim
mkdir -p out

drives=()
while read -r drive _; do
  case "$drive" in '' | '#'*) continue ;; esac
  drives+=(--drive "$drive")
done <scripts/demo-drives.txt

sim_out=$(mktemp)
build/tools/drivesim/drivesim "${drives[@]}" >"$sim_out" &
sim_pid=$!
trap 'kill $sim_pid 2>/dev/null || true; rm -f "$sim_out"' EXIT
for _ in $(seq 50); do
  pty=$(sed -n 's/^pty //p' "$sim_out" | head -n 1)
  [ -n "$pty" ] && break
  sleep 0.1
done
[ -n "${pty:-}" ] || { echo "drivesim did not start" >&2; exit 1; }
echo "simulated drive line on $pty (slave addresses 1, 2, 3)"

args=(--com "COM1=$pty")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  args+=(--screenshot out/screenshot.png --quit-after "${KX_RUN_MS:-8000}")
  echo "no display: running offscreen; the window is saved to out/screenshot.png"
fi
build/src/program/kestrav "${args[@]}"
