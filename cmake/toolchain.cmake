set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Fused multiply-adds would make floating-point results differ from one processor to the next.
add_compile_options(-Wall -Wextra -ffp-contract=off)
if(ORVANE_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(ORVANE_SANITIZERS)
  add_compile_options(-fsanitize=${ORVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ORVANE_SANITIZERS})
endif()

# Coverage for libFuzzer to steer by, everywhere; only the fuzz targets link its driver.
if(ORVANE_FUZZING)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# lld rather than Debian 12's mold: that mold can put a thread-local segment on a page that no loaded segment
# holds, and the loader then refuses the program ("cannot apply additional memory protection after relocation").
# Whether it happens hangs on the sizes of what comes before, so a longer checkout path alone could bring it on.
find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM)
  add_link_options(-fuse-ld=lld)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/linker_threads.sh)
endif()
