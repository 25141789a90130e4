#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and starts the window program.
# With arguments, runs the jebeem converter on them instead, e.g.
#   scripts/run.sh 2272-04-30
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
# Installing and building report on the error stream: standard output is
# jebeem's alone, so that `scripts/run.sh --ics 524 > j524.ics` holds only
# the calendar.
{
  pakete_installieren BAUPAKETE
  mapfile -t flags < <(debian_bauflags)
  cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DJEBEEM_TESTS=OFF "${flags[@]}" >/dev/null
  cmake --build build/run
} >&2

if [ $# -gt 0 ]; then
  exec build/run/cli/jebeem "$@"
fi
build/run/cli/jebeem 2272-04-30
# The window reads the tie day under the user's date settings; German ones
# unless the caller chose their own.
if [ -z "${LC_ALL:-}" ] && [ -z "${LC_TIME:-}" ]; then
  exec env LC_TIME=de_DE.UTF-8 build/run/ui/jebeem-datum
fi
exec build/run/ui/jebeem-datum
