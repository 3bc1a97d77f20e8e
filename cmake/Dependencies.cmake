find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Makes the pkg-config modules available as the target `lib::<name>`.
function(use_library name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

use_library(cairo pangocairo)
use_library(cryptopp libcrypto++)
use_library(curl libcurl)
use_library(fmt fmt)
use_library(gles glesv2)
use_library(httplib cpp-httplib)
use_library(jsoncpp jsoncpp)
use_library(minizip minizip)
use_library(openssl openssl)
use_library(pugixml pugixml)
use_library(sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer)
use_library(sndfile sndfile)
use_library(sqlcipher sqlcipher)
use_library(thrift thrift)
use_library(zlib zlib)

set(QUILLMARSH_JAVA_HOME /usr/lib/jvm/default-java CACHE PATH "The JDK that the desktop host runs")
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE
    ${QUILLMARSH_JAVA_HOME}/include ${QUILLMARSH_JAVA_HOME}/include/linux)
