# Data files made at build time from Debian packages and the program's own code.
#
# Geoid: the EGM96 15-minute grid of Debian's proj-data package becomes the
# precomputed geoid tile that Data/Tavrell/Earth_Orventa.xml names.
find_file(ORVENTA_EGM96_GRID egm96_15.gtx PATHS /usr/share/proj NO_DEFAULT_PATH)
if(NOT ORVENTA_EGM96_GRID)
  message(FATAL_ERROR "egm96_15.gtx not found in /usr/share/proj: install the proj-data package (scripts/setup)")
endif()
add_executable(GeoidTileGenerator ${CMAKE_SOURCE_DIR}/data/tools/GeoidTileGenerator.cpp)
target_link_libraries(GeoidTileGenerator PRIVATE LibKartivo)
set_target_properties(GeoidTileGenerator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(ORVENTA_GEOID_TILE ${ORVENTA_DATA_DIR}/Tavrell/Geoid/S90W180_EGM96.mntz)
add_custom_command(OUTPUT ${ORVENTA_GEOID_TILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVENTA_DATA_DIR}/Tavrell/Geoid
  COMMAND GeoidTileGenerator ${ORVENTA_EGM96_GRID} ${ORVENTA_GEOID_TILE}
  DEPENDS ${ORVENTA_EGM96_GRID} GeoidTileGenerator
  COMMENT "Generating Data/Tavrell/Geoid/S90W180_EGM96.mntz" VERBATIM)
add_custom_target(orventa_geoid DEPENDS ${ORVENTA_GEOID_TILE})
add_dependencies(orventa_data orventa_geoid)

# Sample objects of the user database (a battery, a regulator, an HV converter,
# economic parameters, a site and, from the sample bundles of meteo stations,
# modules and inverters, a sample project), written by the program's own code
# into Data/Samples/<kind folder>/; start-up copies them into a new user's
# database.
# The sample equipment, a library of its own: the editors' tests take it too.
add_library(OrventaSampleEquipment STATIC ${CMAKE_SOURCE_DIR}/data/tools/SampleEquipment.cpp)
target_include_directories(OrventaSampleEquipment PUBLIC ${CMAKE_SOURCE_DIR}/data/tools)
target_link_libraries(OrventaSampleEquipment PUBLIC OrventaCore)
add_executable(SampleObjectsGenerator ${CMAKE_SOURCE_DIR}/data/tools/SampleObjectsGenerator.cpp)
target_link_libraries(SampleObjectsGenerator PRIVATE OrventaSampleEquipment)
set_target_properties(SampleObjectsGenerator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# Defined once every target is known: the sample project needs the sample
# bundles when their rule exists.
function(orventa_sample_objects_rule)
  set(stamp ${CMAKE_BINARY_DIR}/tools/sample-objects.stamp)
  set(arguments ${ORVENTA_DATA_DIR}/Samples ${CMAKE_BINARY_DIR}/tools/sample-home)
  set(depends SampleObjectsGenerator orventa_data)
  if(TARGET orventa_samples)
    list(APPEND arguments ${ORVENTA_DATA_DIR}/Samples)
    list(APPEND depends orventa_samples ${ORVENTA_SAMPLE_BUNDLES})
  endif()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tools/sample-home
    COMMAND SampleObjectsGenerator ${arguments}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${depends}
    WORKING_DIRECTORY ${ORVENTA_BIN_DIR}
    COMMENT "Generating the sample objects of Data/Samples" VERBATIM)
  add_custom_target(orventa_sample_objects ALL DEPENDS ${stamp})
  add_dependencies(Orventa orventa_sample_objects)
  # The app suite opens the sample project; the screens suite writes its report.
  foreach(suite test_app test_screens)
    if(TARGET ${suite})
      add_dependencies(${suite} orventa_sample_objects)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orventa_sample_objects_rule)

# User manual: the text and pictures of data/tools/manual laid out as the PDF
# that the Help command opens.
add_executable(UserManualGenerator ${CMAKE_SOURCE_DIR}/data/tools/UserManualGenerator.cpp)
target_link_libraries(UserManualGenerator PRIVATE LibZarkelSoftware orventa_deps_program)
set_target_properties(UserManualGenerator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
file(GLOB ORVENTA_MANUAL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/tools/manual/*)
set(ORVENTA_MANUAL ${ORVENTA_DATA_DIR}/Tavrell/Doc/Doc_Orventa_Fr.pdf)
add_custom_command(OUTPUT ${ORVENTA_MANUAL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVENTA_DATA_DIR}/Tavrell/Doc
  COMMAND UserManualGenerator ${CMAKE_SOURCE_DIR}/data/tools/manual/Doc_Orventa_Fr.txt
          ${CMAKE_SOURCE_DIR}/data/tools/manual ${ORVENTA_MANUAL}
  DEPENDS UserManualGenerator ${ORVENTA_MANUAL_SOURCES}
  COMMENT "Generating Data/Tavrell/Doc/Doc_Orventa_Fr.pdf" VERBATIM)
add_custom_target(orventa_manual DEPENDS ${ORVENTA_MANUAL})
add_dependencies(orventa_data orventa_manual)
