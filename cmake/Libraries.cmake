# Every outside library, as a target named lib::NAME. All come from packages.txt.

find_package(PkgConfig REQUIRED)

# Takes only what is needed to find and link a package. Its compiler switches are left out, since
# they would not agree with the precompiled header.
function(vireluna_library name)
  cmake_parse_arguments(ARG "" "" "PACKAGES;LINK" ${ARGN})
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(lib::${name} INTERFACE ${ARG_LINK})
  if(ARG_PACKAGES)
    pkg_check_modules(${name} REQUIRED QUIET ${ARG_PACKAGES})
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
  endif()
endfunction()

vireluna_library(bullet PACKAGES bullet-float64)
vireluna_library(crypto PACKAGES libcrypto)
vireluna_library(curl PACKAGES libcurl)
vireluna_library(fmt PACKAGES fmt)
vireluna_library(freetype PACKAGES freetype2)
vireluna_library(gles PACKAGES glesv2)
vireluna_library(httplib PACKAGES cpp-httplib)
vireluna_library(lua PACKAGES lua5.4-c++)
vireluna_library(notify PACKAGES libnotify)
vireluna_library(recast LINK Recast Detour DetourTileCache)
vireluna_library(sdl PACKAGES sdl2)
vireluna_library(sdl_image PACKAGES SDL2_image)
vireluna_library(sdl_mixer PACKAGES SDL2_mixer)
vireluna_library(secret PACKAGES libsecret-1)
vireluna_library(spdlog PACKAGES spdlog)
vireluna_library(tinygltf LINK tinygltf)
vireluna_library(zip PACKAGES libzip)
