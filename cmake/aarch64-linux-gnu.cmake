# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu and the :arm64 multiarch
# -dev packages (headers under /usr/include/aarch64-linux-gnu, libraries and CMake packages under
# /usr/lib/aarch64-linux-gnu). Executables run through qemu-aarch64, so CTest and test discovery
# work on an x86-64 host.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The multiarch packages live under /usr itself, so / is the root, but only the arm64 folders
# may answer for libraries and packages; programs are the host's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian has no aarch64 pkg-config wrapper: point the host's at the arm64 .pc files alone.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# qemu's library prefix is /, where multiarch keeps the arm64 loader and libraries
# (/lib/ld-linux-aarch64.so.1, /usr/lib/aarch64-linux-gnu) of the same release as the -dev
# packages. The cross sysroot /usr/aarch64-linux-gnu serves the compiler only: its older glibc
# spins forever in the first pthread_create under Debian 12's qemu-user.
set(QUORVEX_ARM64_LIBRARY_PREFIX / CACHE PATH "qemu-aarch64's library prefix (-L) for the arm64 executables")
# QUORVEX_EMULATED tells the tests that a child process cannot exec the binary again.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${QUORVEX_ARM64_LIBRARY_PREFIX} -E QUORVEX_EMULATED=1)
