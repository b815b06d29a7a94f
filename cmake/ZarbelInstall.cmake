# The board as a library for other programs: a shared libzarbel_board with
# the game model, the engine and the thinking thread inside, its public
# headers under include/zarbelschach (and CamelCase forwarding headers under
# include/ZarbelSchach), and the CMake package ZarbelSchach (component Board,
# target Zarbel::Board).
#
# The static zarbel_board stays what this tree's own program and tests link;
# the shared one is made from the same objects, so nothing is compiled twice.
# What it exports is what the public headers mark with ZARBELSCHACH_EXPORT:
# everything is compiled with hidden visibility.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZARBEL_BOARD_SOVERSION 1)
set(ZARBEL_BOARD_VERSION 1.0.0)
set(ZARBEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZarbelSchach)

# The installed headers, and nothing else: the widget and the value types its
# interface speaks. Engine, thread, the board's parts and the window's
# controls stay in the source tree.
set(ZARBEL_PUBLIC_HEADERS
  include/zarbelschach/board_types.h
  include/zarbelschach/chess_brd.h
  include/zarbelschach/cursors.h
  include/zarbelschach/events.h
  include/zarbelschach/graphics_objects.h
  include/zarbelschach/input_types.h
  include/zarbelschach/qt_square.h
  include/zarbelschach/square.h
  include/zarbelschach/tcolor.h
  include/zarbelschach/thread_priority.h
  include/zarbelschach/tobject.h
  CACHE INTERNAL "Installed headers")
set(ZARBEL_FORWARDING_HEADERS include/ZarbelSchach/TChessBrd)

# The library's only source of its own tells its version.
set(zarbel_generated ${PROJECT_BINARY_DIR}/generated)
set(zarbel_generated_headers
  ${PROJECT_BINARY_DIR}/include/zarbelschach/library_version.h
  ${PROJECT_BINARY_DIR}/include/zarbelschach/zarbelschach_export.h)
configure_file(${CMAKE_CURRENT_LIST_DIR}/library_version.h.in
               ${PROJECT_BINARY_DIR}/include/zarbelschach/library_version.h @ONLY)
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
target_compile_options(zarbel_board_shared PRIVATE -g)
# ZARBELSCHACH_EXPORT: what the public headers mark is exported.
generate_export_header(zarbel_board_shared BASE_NAME ZARBELSCHACH
  EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/include/zarbelschach/zarbelschach_export.h)
# All of the board's own archive goes in (nothing in the library calls the
# widget, so the linker would otherwise leave it out); from the archives it
# depends on, the linker takes only what the board uses. The raw options
# rather than $<LINK_LIBRARY:WHOLE_ARCHIVE>: that one refuses an archive that
# also comes along plainly as another one's dependency.
target_link_libraries(zarbel_board_shared PRIVATE
  -Wl,--whole-archive zarbel_board -Wl,--no-whole-archive)
target_link_libraries(zarbel_board_shared PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Threads::Threads)
target_include_directories(zarbel_board_shared PUBLIC
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
  $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(zarbel_board_shared PUBLIC cxx_std_20)
target_link_libraries(zarbel_board_shared PRIVATE zarbel_warnings)

# One version node for every exported symbol, from a fixed script.
set(zarbel_version_script ${CMAKE_CURRENT_LIST_DIR}/zarbel_board.map)
target_link_options(zarbel_board_shared PRIVATE -Wl,--version-script=${zarbel_version_script})
set_property(TARGET zarbel_board_shared APPEND PROPERTY LINK_DEPENDS ${zarbel_version_script})

install(FILES ${ZARBEL_PUBLIC_HEADERS} ${zarbel_generated_headers}
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zarbelschach COMPONENT dev)
install(FILES ${ZARBEL_FORWARDING_HEADERS}
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZarbelSchach COMPONENT dev)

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
  install(FILES ${PROJECT_SOURCE_DIR}/docs/zarbel-engine.6
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT engine)
endif()
