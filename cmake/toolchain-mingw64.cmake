# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread model, for
# std::thread). The libraries come from the prefix that scripts/build-windows builds; pass it as
# -DVASH_WIN64_PREFIX=<folder>.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VASH_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VASH_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VASH_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VASH_MINGW}-windres)

# The prefix travels to try_compile projects, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VASH_WIN64_PREFIX)
if(NOT VASH_WIN64_PREFIX AND DEFINED ENV{VASH_WIN64_PREFIX})
  set(VASH_WIN64_PREFIX $ENV{VASH_WIN64_PREFIX})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${VASH_MINGW} ${VASH_WIN64_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees the Windows prefix only, never the host's libraries.
if(VASH_WIN64_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${VASH_WIN64_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# The compiler's own runtime (libgcc, libstdc++, winpthread) goes inside each program and DLL, so
# that only the game's four libraries travel beside it. The libraries of the prefix are linked by
# the full path of their import libraries, which -static leaves alone.
set(VASH_RUNTIME_STATIQUE -static)
set(CMAKE_EXE_LINKER_FLAGS_INIT "${VASH_RUNTIME_STATIQUE}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${VASH_RUNTIME_STATIQUE}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${VASH_RUNTIME_STATIQUE}")
