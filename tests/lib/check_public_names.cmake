# cmake -DMODULE=<ZarbelSymbols.cmake> -DWORK=<folder> -P check_public_names.cmake
# The names the library's version script exports, as read from a header that
# has each kind of namespace-level line the public headers use.
include(${MODULE})

set(header ${WORK}/public_names_sample.h)
file(WRITE ${header} [=[
#pragma once
#include "game/square.h"
class QWidget;
namespace zarbel {
class Plain {
 public:
  class Nested {};
  int Member(int x);
  static constexpr int kInside = 1;
};
struct Derived final : public Plain {
  bool Inline() const { return true; }
};
class Split
    : public Plain {};
struct Declared;
enum class Colour : int { Red };
using Callback = std::function<void(int)>;
template <typename T>
void Templated(T value) {}
QWidget* Container(QWidget& w);
const char* Version();
[[nodiscard]] bool Checked(int v);
inline constexpr int kLimit = Max(2);
constexpr int kPlain = 3;
Q_DECLARE_OPERATORS_FOR_FLAGS(Plain::Flags)
}  // namespace zarbel
]=])

zarbel_public_names(classes functions variables ${header})
set(failed FALSE)
foreach(case "classes|Derived;Plain;Split" "functions|Checked;Container;Templated;Version"
             "variables|kLimit")
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts kind)
  if(NOT "${${kind}}" STREQUAL "${parts}")
    message(SEND_ERROR "${kind}: got '${${kind}}', expected '${parts}'")
    set(failed TRUE)
  endif()
endforeach()
if(NOT failed)
  message(STATUS "classes ${classes}; functions ${functions}; variables ${variables}")
endif()
