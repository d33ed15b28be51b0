#!/bin/sh
# Runs the link that it is given. When CMAKE_BUILD_PARALLEL_LEVEL gives the build fewer jobs than the machine
# has cores, lld gets no more threads than that either: by itself it takes one for each core.
level=${CMAKE_BUILD_PARALLEL_LEVEL:-}
case $level in
  '' | *[!0-9]*) exec "$@" ;;
esac
level=${level#"${level%%[!0]*}"}
if [ -n "$level" ] && [ ${#level} -le 9 ] && [ "$level" -lt "$(nproc)" ]; then
  exec "$@" "-Wl,--threads=$level"
fi
exec "$@"
