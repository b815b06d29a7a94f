# The board as a library for other programs: a shared libzarbel_board with the
# game model, the engine and the thinking thread folded in, its public headers
# under include/zarbel, and the CMake package ZarbelSchach (component Board,
# target Zarbel::Board).
#
# The static zarbel_board stays what this tree's own program and tests link;
# the shared one is made from the same objects, so nothing is compiled twice.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/ZarbelHeaders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ZarbelSymbols.cmake)

set(ZARBEL_BOARD_SOVERSION 1)
set(ZARBEL_BOARD_VERSION 1.0.0)
set(ZARBEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZarbelSchach)
set(ZARBEL_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/zarbel)

# The whole of these archives goes into the library, not only what the board
# itself calls: their headers are public through the board's.
set(zarbel_folded zarbel_board zarbel_game zarbel_toolkit)

# The library's only source of its own tells its version.
set(zarbel_generated ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/library_version.h.in
               ${zarbel_generated}/board/library_version.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/library_version.cpp.in
               ${zarbel_generated}/library_version.cpp @ONLY)

add_library(zarbel_board_shared SHARED ${zarbel_generated}/library_version.cpp)
add_library(Zarbel::Board ALIAS zarbel_board_shared)
set_target_properties(zarbel_board_shared PROPERTIES
  OUTPUT_NAME zarbel_board
  EXPORT_NAME Board
  VERSION ${ZARBEL_BOARD_VERSION}
  SOVERSION ${ZARBEL_BOARD_SOVERSION}
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib
  AUTOMOC OFF)
# The raw linker options rather than $<LINK_LIBRARY:WHOLE_ARCHIVE>: that one
# refuses an archive that also comes along plainly as another one's dependency.
foreach(archive IN LISTS zarbel_folded)
  if(TARGET ${archive})
    target_link_libraries(zarbel_board_shared PRIVATE
      -Wl,--whole-archive ${archive} -Wl,--no-whole-archive)
  endif()
endforeach()
# Everything else the board needs comes along by reference.
target_link_libraries(zarbel_board_shared PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Threads::Threads)
target_include_directories(zarbel_board_shared PUBLIC
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
  $<BUILD_INTERFACE:${zarbel_generated}>
  $<INSTALL_INTERFACE:${ZARBEL_INCLUDE_DIR}>)
target_compile_features(zarbel_board_shared PUBLIC cxx_std_20)
target_link_libraries(zarbel_board_shared PRIVATE zarbel_warnings)

# The public headers: the board's and everything it includes from this tree.
zarbel_header_closure(ZARBEL_PUBLIC_HEADERS board/chess_brd.h)
set(ZARBEL_PUBLIC_HEADERS ${ZARBEL_PUBLIC_HEADERS} CACHE INTERNAL "Installed headers")

# The library exports what these headers (and the version header) declare,
# under one version node; everything else it holds stays local.
set(zarbel_export_headers ${zarbel_generated}/board/library_version.h)
foreach(header IN LISTS ZARBEL_PUBLIC_HEADERS)
  list(APPEND zarbel_export_headers ${PROJECT_SOURCE_DIR}/${header})
endforeach()
set(zarbel_version_script ${zarbel_generated}/zarbel_board.map)
zarbel_write_version_script(${zarbel_version_script} ZARBEL_BOARD_1 ${zarbel_export_headers})
target_link_options(zarbel_board_shared PRIVATE -Wl,--version-script=${zarbel_version_script})
set_property(TARGET zarbel_board_shared APPEND PROPERTY LINK_DEPENDS ${zarbel_version_script})
foreach(header IN LISTS ZARBEL_PUBLIC_HEADERS)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header}
          DESTINATION ${ZARBEL_INCLUDE_DIR}/${folder} COMPONENT dev)
endforeach()
install(FILES ${zarbel_generated}/board/library_version.h
        DESTINATION ${ZARBEL_INCLUDE_DIR}/board COMPONENT dev)

install(TARGETS zarbel_board_shared EXPORT ZarbelSchachBoardTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT board NAMELINK_COMPONENT dev)
install(EXPORT ZarbelSchachBoardTargets NAMESPACE Zarbel::
        DESTINATION ${ZARBEL_CMAKE_DIR} COMPONENT dev)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ZarbelSchachConfig.cmake.in
  ${PROJECT_BINARY_DIR}/cmake/ZarbelSchachConfig.cmake
  INSTALL_DESTINATION ${ZARBEL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/cmake/ZarbelSchachConfigVersion.cmake
  VERSION ${ZARBEL_BOARD_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/cmake/ZarbelSchachConfig.cmake
              ${PROJECT_BINARY_DIR}/cmake/ZarbelSchachConfigVersion.cmake
        DESTINATION ${ZARBEL_CMAKE_DIR} COMPONENT dev)

# The UCI engine program, wherever its target is defined.
if(TARGET zarbel-engine)
  install(TARGETS zarbel-engine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT engine)
endif()
