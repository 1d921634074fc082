#!/usr/bin/env bash
# Runs the example commands of the README and fails unless each prints what
# the README shows, so that its worked figures cannot drift from the tool.
# Usage: ReadmeExamples.sh TERRAX_CLI README EXAMPLES WORK_FOLDER
#
# In the README, a line "$ terrax-cli ..." (or any shell line after "$ ") in a
# fenced block is a command, and the lines after it up to the next "$ " or the
# fence are its output, standard output and standard error together; a line
# "..." stands for any number of lines. A plain "terrax-cli ..." line in a sh
# block is run for the files it makes (soil.json for the grounding example).
# Commands run in WORK_FOLDER beside a link to EXAMPLES, as the README's
# paths expect; a command that reads a file neither there nor made by an
# earlier command is a sketch with the reader's own file, and is listed as
# not run.
set -uo pipefail
Absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
cli=$(Absolute "$1") readme=$(Absolute "$2") examples=$(Absolute "$3") work=$4

rm -rf "$work"
mkdir -p "$work/bin"
ln -s "$cli" "$work/bin/terrax-cli"
ln -s "$examples" "$work/examples"
export PATH="$work/bin:$PATH"
cd "$work" || exit 1

failed=0 checked=0

# The first file argument that is neither there nor written by the command.
MissingInput() {
  local previous=""
  for word in $1; do
    case "$previous" in
      '>' | --plot | --map | --plot-dir) previous=$word; continue ;;
    esac
    previous=$word
    case "$word" in
      *.csv | *.txt | *.json) [ -e "$word" ] || { echo "$word"; return; } ;;
    esac
  done
}

# Whether the lines of $2 match those of $1, "..." lines matching any run of
# lines: each stretch between them found in order, the first at the start and
# the last at the end.
Matches() {
  local -a want have
  mapfile -t want <<<"$1"
  mapfile -t have <<<"$2"
  local i=0 at=0 n=${#want[@]} m=${#have[@]} anchored=1
  while [ $i -lt $n ]; do
    if [ "${want[$i]// /}" = "..." ]; then anchored=0; i=$((i + 1)); continue; fi
    local end=$i
    while [ $end -lt $n ] && [ "${want[$end]// /}" != "..." ]; do end=$((end + 1)); done
    local length=$((end - i)) found=-1 start
    local last=$((m - length))
    [ $end -eq $n ] && [ $anchored -eq 0 ] && at=$last  # the last stretch ends the output
    for ((start = at; start <= last; start++)); do
      local k=0
      while [ $k -lt $length ] && [ "${have[$((start + k))]}" = "${want[$((i + k))]}" ]; do
        k=$((k + 1))
      done
      if [ $k -eq $length ]; then found=$start; break; fi
      [ $anchored -eq 1 ] && break
    done
    [ $found -lt 0 ] && return 1
    at=$((found + length)) i=$end anchored=1
  done
  [ $anchored -eq 0 ] || [ $at -eq $m ]  # output after a closing "..." is fine
}

Check() {
  local command=$1 expected=$2
  local missing
  missing=$(MissingInput "$command")
  if [ -n "$missing" ]; then
    echo "not run (the reader's own $missing): \$ $command"
    return
  fi
  checked=$((checked + 1))
  local actual
  actual=$(bash -c "$command" 2>&1)
  if Matches "$expected" "$actual"; then
    echo "as shown: \$ $command"
  else
    echo "differs from the README: \$ $command" >&2
    diff <(echo "$expected") <(echo "$actual") | head -20 >&2
    failed=$((failed + 1))
  fi
}

fence="" command="" expected="" pending=0
Flush() {
  [ $pending -eq 1 ] && Check "$command" "${expected%$'\n'}"
  pending=0 command="" expected=""
}
while IFS= read -r line; do
  if [[ "$line" == '```'* ]]; then
    Flush
    if [ -z "$fence" ]; then fence=${line#\`\`\`}; [ -z "$fence" ] && fence=plain; else fence=""; fi
    continue
  fi
  [ -z "$fence" ] && continue
  if [[ "$line" == '$ '* ]]; then
    Flush
    command=${line#\$ } pending=1
  elif [ $pending -eq 1 ]; then
    expected+="$line"$'\n'
  elif [ "$fence" = sh ] && [[ "$line" == terrax-cli\ * ]] && [ -z "$(MissingInput "$line")" ]; then
    bash -c "$line" >/dev/null 2>&1 || { echo "failed: $line" >&2; failed=$((failed + 1)); }
  fi
done <"$readme"
Flush

echo "README examples: $checked checked, $failed differ"
[ $checked -gt 0 ] && [ $failed -eq 0 ]
