# succubus_layer(name DIR dir [EXCLUDE file...] [PUBLIC dep...] [PRIVATE dep...])
#
# One library per folder of the layers, its sources globbed so that files added or renamed in
# the folder need no edit here. PUBLIC lists what the folder's headers include, PRIVATE what only
# its .cpp files do. A folder with no .cpp becomes an INTERFACE library (its dependencies are
# then all INTERFACE). EXCLUDE names files of the folder that belong to another target.
function(succubus_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIR" "EXCLUDE;PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${arg_DIR}/*.cpp)
  foreach(file ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${arg_DIR}/${file})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SUCCUBUS_LAYER_DIRS ${arg_DIR})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${arg_PUBLIC} ${arg_PRIVATE})
  endif()
endfunction()

# Stops the configure when a .cpp under `roots` sits in a folder that no succubus_layer() call
# builds: a new folder needs its own target, or its code would silently be left out.
function(succubus_check_layer_dirs)
  get_property(dirs GLOBAL PROPERTY SUCCUBUS_LAYER_DIRS)
  foreach(root ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
    foreach(src ${sources})
      set(owned FALSE)
      foreach(dir ${dirs})
        string(FIND "${src}" "${dir}/" at)
        if(at EQUAL 0)
          set(owned TRUE)
        endif()
      endforeach()
      if(NOT owned)
        message(FATAL_ERROR "${src} is in no layer target: add a succubus_layer() for its folder")
      endif()
    endforeach()
  endforeach()
endfunction()
