#!/bin/sh
# Several build folders share frontend/node_modules: reinstall only when the lockfile is
# newer than what npm last installed.
set -e
cd "$1"
[ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund --loglevel=error
