#!/bin/sh
# Runs the same commands through the native terrax-cli and terrax-cli.exe under
# Wine and fails unless every output byte matches.
# Usage: MatchNativeOutput.sh NATIVE_CLI WINDOWS_CLI BATCH_CASES WORK_FOLDER
native=$1 windows=$2 cases=$3 work=$4
if [ ! -x "$native" ]; then
  echo "no native terrax-cli at '$native': build the native tree first" >&2
  exit 1
fi
export WINEDEBUG=-all
mkdir -p "$work"
status=0

# Compare NAME ARGUMENTS...: one run of each build, with the batch cases on stdin.
Compare() {
  name=$1
  shift
  "$native" "$@" <"$cases" >"$work/$name.native" 2>&1
  echo "exit $?" >>"$work/$name.native"
  timeout 60 wine "$windows" "$@" <"$cases" >"$work/$name.windows" 2>&1
  echo "exit $?" >>"$work/$name.windows"
  if ! cmp -s "$work/$name.native" "$work/$name.windows"; then
    echo "terrax-cli $*: the Windows build differs from the native one:" >&2
    diff "$work/$name.native" "$work/$name.windows" | head -20 >&2
    status=1
  fi
}

Compare batch batch
Compare rho rho 50 2.0 2.0
Compare infinity rho 50 2.0 0
Compare format format 0xFFF0000000000000 '"	"#;-#'
Compare digits digits 0x3FB999999999999A 19
Compare usage rho 50
Compare help --help
Compare rhohelp rho --help
Compare none
[ $status -eq 0 ] && echo "native and Windows output identical ($(wc -l <"$cases") batch lines)"
exit $status
