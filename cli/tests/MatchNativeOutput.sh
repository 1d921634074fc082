#!/bin/sh
# Runs the same commands through the native terrax-cli and terrax-cli.exe under
# Wine and fails unless every output byte matches.
# Usage: MatchNativeOutput.sh NATIVE_CLI WINDOWS_CLI BATCH_CASES EXAMPLES WORK_FOLDER
native=$1 windows=$2 cases=$3 examples=$4 work=$5
if [ ! -x "$native" ]; then
  echo "no native terrax-cli at '$native': build the native tree first" >&2
  exit 1
fi
export WINEDEBUG=-all
mkdir -p "$work"
status=0

# Compare NAME INPUT ARGUMENTS...: one run of each build, with INPUT on stdin.
Compare() {
  name=$1 input=$2
  shift 2
  "$native" "$@" <"$input" >"$work/$name.native" 2>&1
  echo "exit $?" >>"$work/$name.native"
  timeout 120 wine "$windows" "$@" <"$input" >"$work/$name.windows" 2>&1
  echo "exit $?" >>"$work/$name.windows"
  if ! cmp -s "$work/$name.native" "$work/$name.windows"; then
    echo "terrax-cli $*: the Windows build differs from the native one:" >&2
    diff "$work/$name.native" "$work/$name.windows" | head -20 >&2
    status=1
  fi
}

Compare batch "$cases" batch
Compare rho /dev/null rho 50 2.0 2.0
Compare infinity /dev/null rho 50 2.0 0
Compare format /dev/null format 0xFFF0000000000000 '"	"#;-#'
Compare digits /dev/null digits 0x3FB999999999999A 19
Compare usage /dev/null rho 50
Compare help /dev/null --help
Compare rhohelp /dev/null rho --help
Compare none /dev/null
Compare apparent-wenner "$examples/wenner-feet.csv" apparent - --unit ft
Compare apparent-schlumberger "$examples/schlumberger-sounding.txt" apparent - --json
Compare forward-wenner /dev/null forward --rho 350,60 --thickness 5.9 --a 1,2,5,10,20,50,100,200 --unit ft
Compare forward-schlumberger "$examples/schlumberger-sounding.txt" forward - --rho 120,20,800 --thickness 3,12 --json
Compare forward-dipole /dev/null forward --array dipole-dipole --rho 10,1000,5 --thickness 0.5,2 --a 1 --n 1,2,3,4,5,6
Compare invert-wenner "$examples/wenner-feet.csv" invert - --unit ft --layers auto
Compare invert-schlumberger "$examples/schlumberger-sounding.txt" invert - --layers 3 --json
# The substation example over the soil the field sheet gives.
"$native" invert - --unit ft --layers auto --json <"$examples/wenner-feet.csv" >"$work/soil.json"
Compare ground /dev/null ground "$examples/substation-design.json" --soil "$work/soil.json"
Compare ground-json /dev/null ground "$examples/substation-design.json" --soil "$work/soil.json" --json
# The design in feet: a split factor, conductor sizing and a floating fence;
# then its fault current split by a return path, and a soil over a half-space
# a billion times as resistive.
Compare ground-feet /dev/null ground "$examples/substation-feet.json" --soil "$work/soil.json" --json
Compare ground-return-path /dev/null ground "$examples/substation-feet.json" --soil "$work/soil.json" \
  --set 'fault={"fault_current_a": 10000, "duration_s": 0.5, "return_paths": [{"spans": 20,
    "span_impedance_ohm": [1.3, 0.6], "tower_footing_ohm": 15, "remote_ohm": 0.5}]}'
Compare ground-resistive-base /dev/null ground "$examples/substation-design.json" --json \
  --set 'soil={"layers": [{"rho_ohm_m": 1, "thickness_m": 2}, {"rho_ohm_m": 1e9}]}'

# The design search over a family of four small grids, with a safe winner and
# with none safe (exit 6).
SearchFile() {
  cat <<EOF
{"soil": {"layers": [{"rho_ohm_m": 100}]},
 "grid": {"size_m": [20, 20], "depth_m": 0.5, "diameter_m": 0.01},
 "rod_pattern": {"where": "corners", "length_m": 3, "diameter_m": 0.0159},
 "surface_layer": {"rho_ohm_m": 2500, "thickness_m": 0.1},
 "fault": {"grid_current_a": $1, "duration_s": 0.5},
 "search": {"spacing_m": [10, 20], "rod_pattern": ["none", "corners"]}}
EOF
}
SearchFile 1000 >"$work/search.json"
SearchFile 100000 >"$work/search-unsafe.json"
Compare design /dev/null design "$work/search.json" --top 2
Compare design-json /dev/null design "$work/search.json" --json --top 1
Compare design-unsafe /dev/null design "$work/search-unsafe.json"

# The pictures too, byte for byte.
"$native" invert - --unit ft --layers 2 --plot "$work/plot.native.svg" <"$examples/wenner-feet.csv" >/dev/null
timeout 120 wine "$windows" invert - --unit ft --layers 2 --plot "$work/plot.windows.svg" \
  <"$examples/wenner-feet.csv" >/dev/null
if ! cmp -s "$work/plot.native.svg" "$work/plot.windows.svg"; then
  echo "terrax-cli invert --plot: the Windows picture differs from the native one" >&2
  status=1
fi
"$native" ground "$examples/substation-design.json" --soil "$work/soil.json" \
  --map "$work/map.native.svg" >/dev/null
timeout 120 wine "$windows" ground "$examples/substation-design.json" --soil "$work/soil.json" \
  --map "$work/map.windows.svg" >/dev/null
if ! cmp -s "$work/map.native.svg" "$work/map.windows.svg"; then
  echo "terrax-cli ground --map: the Windows map differs from the native one" >&2
  status=1
fi
[ $status -eq 0 ] && echo "native and Windows output identical ($(wc -l <"$cases") batch lines and the examples)"
exit $status
