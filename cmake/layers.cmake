# The layers and what each may use, read from src/layers.txt, where the
# include test reads them too.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/layers.txt layer_lines REGEX "^[a-z]+:")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/layers.txt)
foreach(line ${layer_lines})
  string(REGEX MATCH "^([a-z]+):(.*)$" _ "${line}")
  string(STRIP "${CMAKE_MATCH_2}" below)
  separate_arguments(below UNIX_COMMAND "${below}")
  set(TRELOMAT_LAYER_USES_${CMAKE_MATCH_1} ${below})
endforeach()

# trelomat_layer(NAME [EXCLUDE file...]): the library trelomat_NAME of the
# sources in src/NAME/, linked to the layers below it. The platform layer is
# linked by its interface: which system's files stand behind it is decided
# by each program (the real platform) or test (a scripted one).
function(trelomat_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  foreach(file ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/${name}/${file})
  endforeach()
  add_library(trelomat_${name} STATIC ${sources})
  target_include_directories(trelomat_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(trelomat_${name} PRIVATE trelomat_flags)
  foreach(below ${TRELOMAT_LAYER_USES_${name}})
    if(below STREQUAL "platform")
      target_link_libraries(trelomat_${name} PUBLIC trelomat_platform_interface)
    else()
      target_link_libraries(trelomat_${name} PUBLIC trelomat_${below})
    endif()
  endforeach()
endfunction()
