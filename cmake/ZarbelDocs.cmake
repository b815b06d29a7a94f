# The board library's reference documentation, made by Doxygen from the
# installed headers and the pages docs/using_the_board*.md:
#   zarbel_docs  HTML into <build>/docs/html (the test lib.docs builds it too
#                and fails on any warning)
#   zarbel_qch   the same pages as a Qt help file, <build>/qch/zarbelschach.qch,
#                for Qt Creator's context help; installed with the component
#                dev into Qt's documentation folder, where Qt Creator finds
#                the help files of the Qt it builds with.
# ZARBEL_QCH: AUTO builds the help file where Doxygen and qhelpgenerator are
# installed, ON insists on it (a package build), OFF leaves it out.

find_program(ZARBEL_DOXYGEN doxygen)
find_program(ZARBEL_QHELPGENERATOR qhelpgenerator
             HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}
                   ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(ZARBEL_QCH AUTO CACHE STRING "Build the Qt help file of the board library (AUTO, ON, OFF)")
set_property(CACHE ZARBEL_QCH PROPERTY STRINGS AUTO ON OFF)

set(ZARBEL_DOCS_OUTPUT ${PROJECT_BINARY_DIR}/docs)
set(ZARBEL_DOCS_GENERATED ${PROJECT_BINARY_DIR}/include)
set(zarbel_docs_pages ${PROJECT_SOURCE_DIR}/docs/using_the_board.md
                      ${PROJECT_SOURCE_DIR}/docs/using_the_board_in_qml.md)
set(zarbel_docs_files ${zarbel_docs_pages})
foreach(header IN LISTS ZARBEL_PUBLIC_HEADERS)
  list(APPEND zarbel_docs_files ${PROJECT_SOURCE_DIR}/${header})
endforeach()
list(APPEND zarbel_docs_files ${PROJECT_BINARY_DIR}/include/zarbelschach/library_version.h)
list(JOIN zarbel_docs_files " " ZARBEL_DOCS_INPUT)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
if(ZARBEL_DOXYGEN)
  add_custom_target(zarbel_docs
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/lib/check_docs.sh "${ZARBEL_DOXYGEN}"
            ${PROJECT_BINARY_DIR}/Doxyfile ${ZARBEL_DOCS_OUTPUT}
    COMMENT "Reference documentation into ${ZARBEL_DOCS_OUTPUT}/html" VERBATIM)
endif()

if(ZARBEL_QCH STREQUAL "OFF")
  return()
endif()
if(NOT ZARBEL_DOXYGEN OR NOT ZARBEL_QHELPGENERATOR)
  if(ZARBEL_QCH STREQUAL "ON")
    message(FATAL_ERROR "ZARBEL_QCH=ON needs doxygen and qhelpgenerator "
                        "(Debian: doxygen, qt6-documentation-tools)")
  endif()
  message(STATUS "doxygen or qhelpgenerator not found: no Qt help file")
  return()
endif()

# Qt's own help files lie in its documentation folder (Debian: /usr/share/qt6/doc).
if(QT6_INSTALL_DOCS)
  set(zarbel_qch_default_dir ${QT6_INSTALL_DOCS})
else()
  set(zarbel_qch_default_dir ${CMAKE_INSTALL_DATADIR}/qt6/doc)
endif()
set(ZARBEL_QCH_INSTALL_DIR ${zarbel_qch_default_dir} CACHE STRING
    "Where the Qt help file is installed, relative to the prefix")

set(ZARBEL_QCH_OUTPUT ${PROJECT_BINARY_DIR}/qch)
set(zarbel_qch ${ZARBEL_QCH_OUTPUT}/zarbelschach.qch)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile-qch.in ${PROJECT_BINARY_DIR}/Doxyfile-qch @ONLY)
add_custom_command(
  OUTPUT ${zarbel_qch}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZARBEL_QCH_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZARBEL_QCH_OUTPUT}
  COMMAND ${ZARBEL_DOXYGEN} ${PROJECT_BINARY_DIR}/Doxyfile-qch
  DEPENDS ${zarbel_docs_files} ${PROJECT_SOURCE_DIR}/docs/Doxyfile.in
          ${PROJECT_SOURCE_DIR}/docs/Doxyfile-qch.in
  COMMENT "Qt help file ${zarbel_qch}"
  VERBATIM)
add_custom_target(zarbel_qch ALL DEPENDS ${zarbel_qch})
install(FILES ${zarbel_qch} DESTINATION ${ZARBEL_QCH_INSTALL_DIR} COMPONENT dev)
