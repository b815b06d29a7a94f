# What the shared board library exports: the names its installed headers
# declare, and nothing else. The engine, the main window's controls and the
# other helpers folded in from the static archives stay local to the library.
#
# The linker version script is written from the headers themselves, so a class
# or function added to a public header is exported without further edits, and
# one that leaves the public headers is hidden again. Listing the public names
# (rather than exporting zarbel::* and hiding what is private) also keeps
# every future internal class out of the interface by default, and the script
# never has a symbol that matches both a global and a local pattern: the only
# local pattern is the catch-all. (GNU ld, gold and lld alike keep a symbol
# global when it matches a global zarbel::* and a local zarbel::engine::*, so
# hiding by local patterns would not hide anything.)
#
# Only declarations at the start of a line are read: with the project's style
# (no indentation inside a namespace), these are the namespace-level ones of
# namespace zarbel. Class members, nested types and the class's vtable,
# typeinfo and thunks come with the class; Qt's meta-object (staticMetaObject,
# qt_metacall, ...) is made of members too. Instances of templates the headers
# define (a function template, Qt's metatype helpers for the board's enums)
# stay local: a program makes its own, and Qt matches metatypes by name.

# zarbel_public_names(<classes-var> <functions-var> <variables-var> <file>...):
# the namespace-level classes/structs, functions and inline variables the
# given files declare.
function(zarbel_public_names classes_out functions_out variables_out)
  set(classes "")
  set(functions "")
  set(variables "")
  set(id "[A-Za-z_][A-Za-z0-9_]*")
  foreach(file IN LISTS ARGN)
    file(STRINGS "${file}" lines REGEX "^[A-Za-z_[]")
    foreach(line IN LISTS lines)
      if(line MATCHES "^(class|struct|union)[ \t]+(${id})([ \t]+final)?[ \t]*(:|{|$)")
        list(APPEND classes ${CMAKE_MATCH_2})
      elseif(line MATCHES "^(using|namespace|template|enum|typedef|class|struct|union|Q_)")
        continue()
      elseif(line MATCHES "^inline[ \t].*[ \t](${id})[ \t]*=")
        list(APPEND variables ${CMAKE_MATCH_1})
      elseif(line MATCHES "^[^=(]*[ \t*&](${id})\\(")
        list(APPEND functions ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
  foreach(kind classes functions variables)
    list(REMOVE_DUPLICATES ${kind})
    list(SORT ${kind})
  endforeach()
  set(${classes_out} ${classes} PARENT_SCOPE)
  set(${functions_out} ${functions} PARENT_SCOPE)
  set(${variables_out} ${variables} PARENT_SCOPE)
endfunction()

# zarbel_write_version_script(<output> <version-node> <file>...): a version
# script that exports the public names of the given headers under
# <version-node> and makes every other symbol local. Written only when its
# text changes, so the library is relinked only then.
#
# The patterns are matched against demangled names. Unquoted, since a quoted
# pattern is taken literally; a '?' stands for the spaces of "vtable for"
# and the like, which an unquoted pattern cannot hold, and
# [^A-Za-z0-9_] ends a function's name without matching a longer one.
function(zarbel_write_version_script output node)
  zarbel_public_names(classes functions variables ${ARGN})
  if(NOT classes)
    message(FATAL_ERROR "No public classes found in ${ARGN}")
  endif()
  set(end "[^A-Za-z0-9_]")
  set(text "${node} {\n  global:\n    extern \"C++\" {\n")
  foreach(name IN LISTS classes)
    string(APPEND text "      /* class ${name} */\n")
    foreach(pattern
        "zarbel::${name}::*"
        "vtable?for?zarbel::${name}" "vtable?for?zarbel::${name}::*"
        "typeinfo?for?zarbel::${name}" "typeinfo?for?zarbel::${name}::*"
        "typeinfo?name?for?zarbel::${name}" "typeinfo?name?for?zarbel::${name}::*"
        "non-virtual?thunk?to?zarbel::${name}::*"
        "virtual?thunk?to?zarbel::${name}::*")
      string(APPEND text "      ${pattern};\n")
    endforeach()
  endforeach()
  foreach(name IN LISTS functions)
    string(APPEND text "      zarbel::${name}${end}*;\n")
  endforeach()
  foreach(name IN LISTS variables)
    string(APPEND text "      zarbel::${name};\n")
  endforeach()
  string(APPEND text "    };\n  local:\n    *;\n};\n")
  file(CONFIGURE OUTPUT "${output}" CONTENT "${text}" @ONLY)
  foreach(file IN LISTS ARGN)
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  endforeach()
endfunction()
