#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Lua script under Debian's lua5.1, the Lua of wikis' Scribunto.
if ! command -v lua5.1 >/dev/null; then
  echo "lua5.1 fehlt (Paket lua5.1)." >&2
  exit 1
fi
exec lua5.1 "$@"
