#!/usr/bin/env bash
# format.sh [--check]
# Formats every C and C++ file of ours that git knows: the C++ files (.cpp, .h)
# with .clang-format, the C programs that call ravot.dll (.c) with
# .clang-format-c. With --check it changes nothing, lists the files that the
# format would change and exits non-zero when there are any.
# dll/ravot.h is kept by hand: it declares every export through a macro whose
# parameter lists clang-format reads as expressions ("wchar_t * buffer").
# Needs Debian's clang-format (apt-get install clang-format); another version
# of it may format a few lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
case "${1:-}" in
  --check) check=true ;;
  "") ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

if ! command -v clang-format >/dev/null 2>&1; then
  echo "format: clang-format is missing; install it with: apt-get install clang-format" >&2
  exit 1
fi

mapfile -t cxx < <(git ls-files -- '*.cpp' '*.h' | grep -vx 'dll/ravot.h')
mapfile -t c < <(git ls-files -- '*.c')

if ! $check; then
  clang-format -i --style=file:.clang-format "${cxx[@]}"
  clang-format -i --style=file:.clang-format-c "${c[@]}"
  exit 0
fi

changed=0
while read -r style file; do
  if ! clang-format --style=file:"$style" "$file" | cmp -s - "$file"; then
    echo "$file"
    changed=$((changed + 1))
  fi
done < <(printf '.clang-format %s\n' "${cxx[@]}"; printf '.clang-format-c %s\n' "${c[@]}")
if [ "$changed" -gt 0 ]; then
  echo "format: $changed files differ from the format (scripts/format.sh formats them)" >&2
  exit 1
fi
echo "format: every file is formatted"
