set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# Aggregates are written with only the members that differ from their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Battle arithmetic is float32 step by step, the same on every processor.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_FLAGS MATCHES undefined)
    # Thrift casts a byte from the wire to its type enum first, and refuses unknown values afterwards.
    add_compile_options(-fno-sanitize=enum)
endif()
# The library's own calls and objects need not be replaceable from outside.
add_compile_options(-fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 reports these inside the standard library when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()
# A forked mold could still hold a program open when the build goes on to run it.
add_link_options(-fuse-ld=mold -Wl,--no-fork)

option(QUILLMARSH_STRICT_LINK "Refuse shared libraries with undefined symbols" ON)
if(QUILLMARSH_STRICT_LINK AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-z,defs")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-fpch-preprocess)
    endif()
endif()

# Sets `variable` to every .cpp file below `folder`. New files are picked up by the next build.
function(find_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(QUILLMARSH_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
