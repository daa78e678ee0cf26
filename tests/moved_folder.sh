#!/usr/bin/env bash
# The scripts' build step must work in a folder that has been moved or copied since it was last built in.
set -euo pipefail

source "$(dirname "$0")/../tools/packages.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

mkdir first
printf '%s\n' 'cmake_minimum_required(VERSION 3.24)' 'project(Tiny NONE)' 'add_custom_target(tiny)' \
    >first/CMakeLists.txt
(cd first && build_release tiny)

mv first "second place"
(cd "second place" && build_release tiny)

cp -r "second place" third
cd third
build_release tiny

# A folder that has stayed where it is keeps what was built.
touch build/release/earlier
build_release tiny
test -e build/release/earlier
