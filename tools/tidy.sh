#!/usr/bin/env bash
# Runs clang-tidy over the project's sources with the compile commands of a build
# folder, minus the precompiled header, which clang cannot read from GCC.
set -euo pipefail
build="${1:?usage: tidy.sh BUILD_DIR}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scratch="$build/tidy"
mkdir -p "$scratch"
sed -E 's# -include [^ ]*cmake_pch\.hxx##g; s# -Winvalid-pch##g' "$build/compile_commands.json" \
    > "$scratch/compile_commands.json"
status=0
run-clang-tidy-16 -quiet -clang-tidy-binary clang-tidy-16 -p "$scratch" -j "$(nproc)" "$root/(src|tests|tools)/" \
    > "$scratch/report.txt" 2>&1 || status=$?
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated|^Suppressed|^Use -header-filter|^clang-tidy-16 |^$' \
    "$scratch/report.txt" || true
exit "$status"
