# Run-time data: data/ is the source of build/Data.
#  - *.tsv tables are turned into XML archives of the same name (.xml) by the
#    project's own generator;
#  - every other file is copied as it is.
add_executable(DataArchiveGenerator ${CMAKE_SOURCE_DIR}/data/tools/DataArchiveGenerator.cpp)
target_link_libraries(DataArchiveGenerator PRIVATE LibZarkelSoftware)
set_target_properties(DataArchiveGenerator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB_RECURSE ORVENTA_DATA_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data/*)
list(FILTER ORVENTA_DATA_FILES EXCLUDE REGEX "^tools/")

set(ORVENTA_DATA_OUTPUTS)
foreach(rel ${ORVENTA_DATA_FILES})
  set(src ${CMAKE_SOURCE_DIR}/data/${rel})
  if(rel MATCHES "\\.tsv$")
    string(REGEX REPLACE "\\.tsv$" ".xml" relout ${rel})
    set(dst ${ORVENTA_DATA_DIR}/${relout})
    get_filename_component(dstdir ${dst} DIRECTORY)
    add_custom_command(OUTPUT ${dst}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dstdir}
      COMMAND DataArchiveGenerator ${src} ${dst}
      DEPENDS ${src} DataArchiveGenerator
      COMMENT "Generating Data/${relout}" VERBATIM)
  else()
    set(dst ${ORVENTA_DATA_DIR}/${rel})
    add_custom_command(OUTPUT ${dst}
      COMMAND ${CMAKE_COMMAND} -E copy ${src} ${dst}
      DEPENDS ${src} VERBATIM)
  endif()
  list(APPEND ORVENTA_DATA_OUTPUTS ${dst})
endforeach()
add_custom_target(orventa_data ALL DEPENDS ${ORVENTA_DATA_OUTPUTS})
include(cmake/ShippedData.cmake)
