#!/usr/bin/env bash
# fuzz/run takes its build folder relative to the project's root or as an
# absolute path. A stand-in target answers as libFuzzer would; nothing is built
# (its twenty runs end the thirty seconds early).
#   FolderFuzz.sh PROJECT_ROOT SCRATCH_FOLDER
set -euo pipefail
root=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)

przygotuj() {
  mkdir -p "$1/fuzz" "$1/seeds"
  touch "$1/seeds/.done"
  printf '#!/bin/sh\necho "#7 DONE cov: 3 ft: 4 corp: 1"\necho "stat::number_of_executed_units: 7"\n' > "$1/fuzz/fuzz_dates"
  chmod +x "$1/fuzz/fuzz_dates"
}

sprawdz() {
  local folder=$1 wynik
  wynik=$(FUZZ_BUILD=$2 FUZZ_SKIP_BUILD=1 "$root/fuzz/run" 30 dates)
  grep -Eq '^dates +[0-9]+ +3 +4 +[0-9]+ +0 \(slow: 0\)$' <<< "$wynik" || { echo "$wynik"; exit 1; }
  [ -s "$folder/logs/dates.log" ] || { echo "no log in $folder"; exit 1; }
}

przygotuj "$scratch/absolutny"
sprawdz "$scratch/absolutny" "$scratch/absolutny"

przygotuj "$scratch/wzgledny"
sprawdz "$scratch/wzgledny" "$(realpath --relative-to="$root" "$scratch/wzgledny")"
echo ok
