#!/usr/bin/env bash
# Takes the pictures of docs/user-guide.md from the real windows, offscreen, and checks
# that every picture the guide shows was made and that its quote of `mervik config show`
# is what the tool prints:
#   scripts/guide_pictures.sh BUILD_DIR OUT_DIR
# The tests write them into the build folder; to refresh the guide's own copies after
# looking at them: scripts/guide_pictures.sh build docs/pictures
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
settings=$(mktemp -d)  # settings stores of their own: the user's stay as they are
trap 'rm -rf "$settings"' EXIT
# A sanitizer build checks for leaks; fontconfig's caches live as long as the program.
echo 'leak:libfontconfig.so' > "$settings/lsan.supp"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$settings" LC_ALL=C LSAN_OPTIONS="suppressions=$settings/lsan.supp"
timeout 300 "$build/docs/guide_configurator_pictures" "$out"
timeout 300 "$build/docs/guide_viewer_pictures" tests/data/realworld/rhevendors.DTS "$out"
# What the fleet change sets, as the guide quotes it (the file is no picture: out of OUT_DIR).
mv "$out/CONF_GEN.DTS" "$settings/"
"$build/bin/mervik" config show "$settings/CONF_GEN.DTS" > "$settings/config-show.txt"

status=0
for picture in $(grep -o 'pictures/[a-z0-9-]*\.png' docs/user-guide.md | sort -u); do
  file="$out/${picture#pictures/}"
  if [ ! -s "$file" ] || [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    echo "guide_pictures.sh: the guide shows $picture, but $file was not made" >&2
    status=1
  fi
done
# The guide quotes what the fleet change sets: the quote is what mervik prints.
quoted=$(sed -n '/^\$ mervik config show CONF_GEN.DTS$/,/^```$/p' docs/user-guide.md | sed '1d;$d')
if [ "$quoted" != "$(cat "$settings/config-show.txt")" ]; then
  echo "guide_pictures.sh: the guide's config show differs from what mervik prints:" >&2
  diff <(printf '%s\n' "$quoted") "$settings/config-show.txt" >&2 || true
  status=1
fi
exit $status
