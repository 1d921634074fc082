#!/usr/bin/env bash
# Times `terrax-cli ground` on a 300 m x 300 m yard (31 lines each way 10 m
# apart at 0.5 m, rods of 7.5 m on every third crossing, 300 over 100 ohm-m
# with the boundary at 6.096 m): wall and CPU time of the native build and of
# each Windows build under Wine, the least of some runs each, and whether the
# Windows report is the native one byte for byte. Under Wine the CPU time
# counts the session's wineserver too, which serves the program's waits.
# Needs a Wine session (scripts/wine-session, as scripts/bench starts it).
# Usage: YardUnderWine.sh NATIVE_CLI WINDOWS_CLI...
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/wine-session"
runs=${TERRAX_YARD_RUNS:-3}
native=$(realpath "$1")
shift
windows=()
for exe in "$@"; do windows+=("$(realpath "$exe")"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The design file: the grid by its outline, the rods listed.
Yard() {
  local rods="" i j
  for i in $(seq 0 30 270); do
    for j in $(seq 0 30 270); do
      rods+="${rods:+,}
    {\"x_m\": $i, \"y_m\": $j, \"length_m\": 7.5, \"diameter_m\": 0.0159}"
    done
  done
  cat <<EOF
{
  "grid": {"size_m": [300, 300], "spacing_m": 10, "depth_m": 0.5, "diameter_m": 0.0105},
  "rods": [$rods],
  "soil": {"layers": [{"rho_ohm_m": 300, "thickness_m": 6.096}, {"rho_ohm_m": 100}]},
  "fault": {"grid_current_a": 744.8, "duration_s": 0.5}
}
EOF
}
Yard >"$work/yard.json"
# The same relative name for both builds, which print it.
cd "$work" || exit 1

# Time NAME COMMAND...: runs it $runs times; prints the least wall seconds,
# the least CPU seconds (user + system of the command, and of the wineserver
# while it ran) and the wineserver's share of that run, and keeps the report
# in NAME.txt.
Time() {
  local name=$1 server s0 s1 times run
  shift
  server=$(OurWineserver)
  for run in $(seq "$runs"); do
    s0=$(CpuTicks "$server")
    times=$({ TIMEFORMAT='%R %U %S'; time "$@" >"$name.txt" 2>&1; } 2>&1 | tail -1)
    s1=$(CpuTicks "$server")
    echo "$times $(((s1 - s0) * 1000 / $(getconf CLK_TCK)))"
  done | awk '{ cpu = $2 + $3 + $4 / 1000
                if (NR == 1 || $1 < wall) wall = $1
                if (NR == 1 || cpu < best) { best = cpu; server = $4 / 1000 } }
              END { print wall, best, server }'
}

# Debian's `wine` starts a 64-bit program as a process of its own, which the
# shell does not time; Wine's 64-bit loader runs it in the process it starts.
Loader() {
  case $(file -b "$1") in
    PE32+*) command -v wine64 || echo /usr/lib/wine/wine64 ;;
    *) echo wine ;;
  esac
}

read -r native_wall native_cpu _ < <(Time native "$native" ground yard.json)
segments=$(grep -o '[0-9]* segments' native.txt | head -1)
echo "terrax-cli ground, 300 m yard (${segments:-segments unknown}), least of $runs runs:"
printf '  %-36s wall %6.2f s  CPU %6.2f s\n' "native" "$native_wall" "$native_cpu"
for exe in "${windows[@]}"; do
  bits=$(file -b "$exe" | grep -o 'PE32+\?' | sed 's/PE32+/64-bit/; s/PE32/32-bit/')
  read -r wall cpu server < <(Time windows "$(Loader "$exe")" "$exe" ground yard.json)
  verdict="same report"
  cmp -s native.txt windows.txt || verdict="report differs: $(head -c 80 windows.txt | tr '\n' ' ')"
  printf '  %-36s wall %6.2f s  CPU %6.2f s (wineserver %.2f s), %.2f x native CPU; %s\n' \
    "$(basename "$exe") $bits under Wine" "$wall" "$cpu" "$server" \
    "$(awk -v a="$cpu" -v b="$native_cpu" 'BEGIN { print a / b }')" "$verdict"
done
