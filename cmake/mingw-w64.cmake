# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads),
# linked statically so the programs need no DLLs, and runs them under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# GoogleTest's sources enable C as well as C++.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# With address-space randomization, wine now and then fails to map its shared
# user data at the fixed address it needs, and the program dies before main()
# having printed nothing. setarch -R runs it without randomization.
set(CMAKE_CROSSCOMPILING_EMULATOR setarch x86_64 -R wine)
