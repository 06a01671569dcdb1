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
# The status is clang-tidy's, not the filter's: with pipefail an "|| true" after the
# pipe would run on every finding and hide it.
set +e
run-clang-tidy-16 -quiet -clang-tidy-binary clang-tidy-16 -p "$scratch" -j "$(nproc)" "$root/(src|tests|tools)/" \
    2>&1 | grep --line-buffered -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated|^Suppressed|^Use -header-filter|^$'
status="${PIPESTATUS[0]}"
set -e
exit "$status"
