#!/usr/bin/env bash
# Builds everything and starts the main program on a bundled example.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/cli/mervik check examples/C0000001.DTS
