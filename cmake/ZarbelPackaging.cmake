# Debian packages through CPack (cpack -G DEB in the build folder):
#   zarbel-schach       the program, its sounds, help file and desktop entry
#   zarbel-engine       the UCI engine program and its manual page
#   libzarbel-board1    the board library
#   libzarbel-board-dev its headers, CMake package and Designer plugin
#   qml6-module-zarbelschach  the QML module ZarbelSchach (where Qt Quick
#                       was found to build it)
# The packages' dependencies on other libraries come from dpkg-shlibdeps,
# that is from what the programs and libraries really link.

install(FILES ${PROJECT_SOURCE_DIR}/docs/zarbel-engine.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT engine)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarbel-schach)
set(CPACK_PACKAGE_VENDOR "Zarbel Schach")
set(CPACK_PACKAGE_VERSION ${ZARBEL_BOARD_VERSION})
set(CPACK_PACKAGE_CONTACT "Zarbel Schach <zarbel-schach@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL program engine board dev)
if(TARGET zarbel_quick)
  list(APPEND CPACK_COMPONENTS_ALL qml)
endif()
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME zarbel-schach)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "Schach gegen den Computer oder zu zweit an einem Brett\n Zarbel Schach Version 1.0: a small chess game with a German user interface.")
set(CPACK_DEBIAN_ENGINE_PACKAGE_NAME zarbel-engine)
set(CPACK_COMPONENT_ENGINE_DESCRIPTION
    "Chess engine of Zarbel Schach for UCI chess programs\n The engine of Zarbel Schach as a program that speaks UCI.")
set(CPACK_DEBIAN_BOARD_PACKAGE_NAME libzarbel-board1)
set(CPACK_DEBIAN_BOARD_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_BOARD_DESCRIPTION
    "Chess board widget of Zarbel Schach (library)\n A Qt widget that holds a whole game of chess: rules, move list, dragging and a computer player.")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libzarbel-board-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "Chess board widget of Zarbel Schach (development files)\n Headers, CMake package ZarbelSchach and the Qt Designer plugin.")
set(CPACK_COMPONENT_DEV_DEPENDS board)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "qt6-base-dev")
# The Designer plugin in the dev package links only the board library and
# Qt, both already its dependencies above; dpkg-shlibdeps would look for the
# board library on the system, where it is not yet.
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# Named as Debian names Qt's own QML modules (qml6-module-qtquick ...). The
# plugin carries the board inside and links only Qt, which dpkg-shlibdeps
# finds; what it cannot see is the QML side: ChessBoard is a QtQuick Item,
# so the module QtQuick must be there to import, and QtQml's own imports
# (QtQml.Models, where the move list's model type is described).
set(CPACK_DEBIAN_QML_PACKAGE_NAME qml6-module-zarbelschach)
set(CPACK_DEBIAN_QML_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_QML_DESCRIPTION
    "Chess board of Zarbel Schach for Qt Quick (QML module)\n The QML module ZarbelSchach: its item ChessBoard holds a whole game of chess, with rules, move list, dragging and a computer player.")
set(CPACK_DEBIAN_QML_PACKAGE_DEPENDS "qml6-module-qtquick, qml6-module-qtqml-models")
# The symbols the library exports, so that a packager's dpkg-gensymbols notices
# one that goes missing.
set(CPACK_DEBIAN_BOARD_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/libzarbel-board1/symbols)

include(CPack)
