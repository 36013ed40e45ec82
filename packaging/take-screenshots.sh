#!/usr/bin/env bash
# Takes the AppStream screenshots from the built programs, in English, without a
# display: packaging/take-screenshots.sh [BUILD_DIR] (default: build).
# The pictures go to packaging/screenshots/; their sizes are in packaging/appstream/.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build}/bin
out=packaging/screenshots
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
# A settings store of their own: English, and no first-start question.
mkdir -p "$settings/Mervik"
printf '[General]\nHotCont1=milk\nLanguage=@ByteArray(\\t\\x4)\n' > "$settings/Mervik/Configurator.conf"
printf '[General]\nLanguage=@ByteArray(\\t\\x4)\n' > "$settings/Mervik/Audit.conf"
shoot() {  # shoot PICTURE PROGRAM FILE
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$settings" MERVIK_SCREENSHOT="$PWD/$out/$1" \
    timeout 60 "$bin/$2" "$3"
  echo "$out/$1: $(file -b "$out/$1")"
}
shoot configurator.png Mervik_Configurator examples/C0000001.DTS
shoot audit.png Mervik_audit tests/data/audit/every_record.DTS
