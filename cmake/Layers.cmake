# calpanel_public_headers(<target> <scope> <spelling> <folder> [FILES <header>...])
# Gives the target an include root of its own in the build folder that holds only the headers of
# <folder> (a folder of the source tree; all of it, or the FILES named), spelled <spelling>/X.h:
# a target sees the headers of its own layer and of the layers it links, and no others. Installed,
# the same spellings resolve under include/ (see cmake/Install.cmake).
function(calpanel_public_headers target scope spelling folder)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "" "FILES")
  string(MAKE_C_IDENTIFIER "${spelling}_${folder}_${arg_FILES}" id)
  set(root ${CMAKE_BINARY_DIR}/include/${id})
  set(source ${PROJECT_SOURCE_DIR}/${folder})
  if(arg_FILES)
    file(MAKE_DIRECTORY ${root}/${spelling})
    foreach(header ${arg_FILES})
      file(CREATE_LINK ${source}/${header} ${root}/${spelling}/${header} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${root}/${spelling} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${spelling} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${root}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
endfunction()
