# The sample catalogue shipped in build/Data/Samples/<Kind>/: public meteo,
# PV module and inverter records (data/tools/sample-sources) turned into
# bundles by the program's own database converter and bundle generator.
set(ORVENTA_SAMPLE_SOURCES ${CMAKE_SOURCE_DIR}/data/tools/sample-sources)
add_library(OrventaSampleCatalogue STATIC ${CMAKE_SOURCE_DIR}/data/tools/SampleCatalogue.cpp)
target_include_directories(OrventaSampleCatalogue PUBLIC ${CMAKE_SOURCE_DIR}/data/tools)
target_link_libraries(OrventaSampleCatalogue PUBLIC OrventaCore)

add_executable(SampleCatalogueBuilder ${CMAKE_SOURCE_DIR}/data/tools/SampleCatalogueBuilder.cpp)
target_link_libraries(SampleCatalogueBuilder PRIVATE OrventaSampleCatalogue)
# Beside the program's libraries, which it loads from its own folder.
set_target_properties(SampleCatalogueBuilder PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVENTA_BIN_DIR})

set(ORVENTA_SAMPLE_BUNDLES
  ${ORVENTA_DATA_DIR}/Samples/MeteoStations/OrventaSamples.meteostations.bundle
  ${ORVENTA_DATA_DIR}/Samples/Modules/OrventaSamples.modules.bundle
  ${ORVENTA_DATA_DIR}/Samples/Inverters/OrventaSamples.inverters.bundle)
add_custom_command(OUTPUT ${ORVENTA_SAMPLE_BUNDLES}
  COMMAND SampleCatalogueBuilder ${ORVENTA_SAMPLE_SOURCES} ${ORVENTA_DATA_DIR}
          ${CMAKE_BINARY_DIR}/tools/sample-catalogue ${ORVENTA_DATA_DIR}/Samples
  DEPENDS SampleCatalogueBuilder orventa_data
          ${ORVENTA_SAMPLE_SOURCES}/meteo-stations-monthly.csv
          ${ORVENTA_SAMPLE_SOURCES}/meteo-stations-climates.csv
          ${ORVENTA_SAMPLE_SOURCES}/pv-modules.csv
          ${ORVENTA_SAMPLE_SOURCES}/inverters.csv
          ${ORVENTA_SAMPLE_SOURCES}/manufacturers.csv
  # Some name tables are read from "../Data", as by the program: run where it runs.
  WORKING_DIRECTORY ${ORVENTA_BIN_DIR}
  COMMENT "Generating the sample meteo station, module and inverter bundles" VERBATIM)
add_custom_target(orventa_samples ALL DEPENDS ${ORVENTA_SAMPLE_BUNDLES})
