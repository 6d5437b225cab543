# Third-party libraries, all from Debian packages (scripts/setup installs them).
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS
  serialization iostreams filesystem program_options date_time thread system)
find_package(BZip2 REQUIRED)
find_package(CURL REQUIRED)
find_package(TIFF REQUIRED)
find_package(OpenGL REQUIRED)
find_package(FLTK REQUIRED)

find_path(GEOTIFF_INCLUDE_DIR geotiff.h PATH_SUFFIXES geotiff REQUIRED)
find_library(GEOTIFF_LIBRARY NAMES geotiff REQUIRED)
find_path(HPDF_INCLUDE_DIR hpdf.h REQUIRED)
find_library(HPDF_LIBRARY NAMES hpdf REQUIRED)

add_library(orventa_deps_foundation INTERFACE)
target_include_directories(orventa_deps_foundation INTERFACE ${FLTK_INCLUDE_DIR})
target_link_libraries(orventa_deps_foundation INTERFACE
  Boost::serialization Boost::iostreams Boost::filesystem Boost::date_time
  Boost::thread Boost::system
  ${FLTK_LIBRARIES} CURL::libcurl Threads::Threads)

add_library(orventa_deps_geodesy INTERFACE)
target_include_directories(orventa_deps_geodesy INTERFACE ${GEOTIFF_INCLUDE_DIR})
target_link_libraries(orventa_deps_geodesy INTERFACE
  ${GEOTIFF_LIBRARY} TIFF::TIFF BZip2::BZip2 Boost::iostreams)

add_library(orventa_deps_program INTERFACE)
target_include_directories(orventa_deps_program INTERFACE ${HPDF_INCLUDE_DIR})
target_link_libraries(orventa_deps_program INTERFACE
  ${HPDF_LIBRARY} Boost::program_options OpenGL::GL OpenGL::GLU BZip2::BZip2)
