#!/usr/bin/env bash
# Builds the programs (not the tests and benchmarks: test.sh builds those) and starts
# the main program on a bundled example.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo --target programs
build/bin/mervik check examples/C0000001.DTS

# The configurator on the same example. On a desktop it opens its window; without a
# display it runs offscreen, saves a picture of its window and ends.
configurator=build/bin/Mervik_Configurator
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${MERVIK_OFFSCREEN:-}" ]; then
  exec "$configurator" examples/C0000001.DTS
fi
shot="$PWD/build/Mervik_Configurator.png"
settings=$(mktemp -d)  # a settings store of its own: no first-start question
mkdir -p "$settings/Mervik" && printf '[General]\nHotCont1=milk\n' > "$settings/Mervik/Configurator.conf"
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$settings" MERVIK_SCREENSHOT="$shot" \
  timeout 60 "$configurator" examples/C0000001.DTS
rm -rf "$settings"
echo "Mervik_Configurator ran without a display; its window is pictured in $shot"
echo "On a desktop: $configurator examples/C0000001.DTS"
