#!/usr/bin/env bash
# Builds the game and its data, then plays it.
source "$(dirname "$0")/common.sh"

install_missing_packages
build release orvane data
cd build/release/data
exec ../orvane
