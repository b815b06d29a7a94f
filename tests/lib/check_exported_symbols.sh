#!/usr/bin/env bash
# check_exported_symbols.sh LIBRARY
# The shared board library exports what its installed headers mark for
# export, under the version ZARBEL_BOARD_1: the widget and the few value types
# with code of their own. Nothing of the engine, the thinking thread or the
# board's parts, though they are inside it; the main window's controls are not
# even inside it.
set -euo pipefail
lib=$1
failed=0
fail() { echo "$*" >&2; failed=1; }
# "what:" and the first few of the symbols given, one a line.
fail_list() {
  fail "$1 ($(grep -c . <<<"$2")):"$'\n'"$(head -n 12 <<<"$2")"
}

# Demangled names only: "T name@@VERSION" becomes "name@@VERSION".
exported=$(nm -DC --defined-only "$lib" | sed -E 's/^[0-9a-f]* +[A-Za-z] //')
everything=$(nm -C --defined-only "$lib" | sed -E 's/^[0-9a-f]* +[A-Za-z] //')
[ -n "$exported" ] || { echo "$lib exports nothing" >&2; exit 1; }
# The version node itself is listed as an absolute symbol of its own name.
exported=$(grep -vx 'ZARBEL_BOARD_1\(@@ZARBEL_BOARD_1\)\?' <<<"$exported" || true)
echo "$lib: $(grep -c . <<<"$exported") symbols exported," \
  "$(wc -l <<<"$everything") defined"

# What a program using the board calls or refers to (extended regexes).
required=(
  '^zarbel::TChessBrd::TChessBrd\(QWidget\*'
  '^zarbel::TChessBrd::staticMetaObject(@|$)'
  '^zarbel::TChessBrd::qt_metacall\('
  '^zarbel::TChessBrd::PaintBoard\(\)'
  '^vtable for zarbel::TChessBrd(@|$)'
  '^typeinfo for zarbel::TChessBrd(@|$)'
  '^typeinfo name for zarbel::TChessBrd(@|$)'
  '^typeinfo for zarbel::TObject(@|$)'
  '^non-virtual thunk to zarbel::TChessBrd::~TChessBrd\(\)'
  '^zarbel::TFont::PixelHeight\(\)'
  '^zarbel::BoardLibraryVersion\(\)'
)
for pattern in "${required[@]}"; do
  grep -Eq "$pattern" <<<"$exported" || fail "not exported: $pattern"
done

# Inside the library but not in any installed header: each must be there (or
# the check would prove nothing) and must not be exported, not even as a
# vtable, typeinfo or a template argument.
hidden=(
  'zarbel::engine::'
  'zarbel::ChessGame::'
  'zarbel::TChessThread::'
  'zarbel::ThinkingControl::'
  'zarbel::TChessBrdPrivate::'
  'zarbel::BoardPainter::'
  'zarbel::DragInput::'
  'zarbel::MoveAnimator::'
  'zarbel::EngineLink::'
  'zarbel::DragService'
  'zarbel::MakeEngineSearcher\('
  'zarbel::IsLegalMove\('
  'zarbel::ToQFont\('
)
for pattern in "${hidden[@]}"; do
  grep -Eq "$pattern" <<<"$everything" || fail "not in the library at all: $pattern"
  leaked=$(grep -E "$pattern" <<<"$exported" || true)
  [ -z "$leaked" ] || fail_list "exported but private: $pattern" "$leaked"
done

# The main window's controls are no part of the board: not even inside it.
for pattern in 'zarbel::TRadioGroup' 'zarbel::TListBox' 'zarbel::TSpinEdit' 'zarbel::TBitBtn'; do
  inside=$(grep -E "$pattern" <<<"$everything" || true)
  [ -z "$inside" ] || fail_list "inside the library: $pattern" "$inside"
done

# Every export is ours and carries the library's version.
strays=$(grep -Ev '^((vtable|typeinfo|typeinfo name) for |(non-)?virtual thunk to )?zarbel::[^@]*@@ZARBEL_BOARD_1$' \
           <<<"$exported" || true)
[ -z "$strays" ] || fail_list "exported outside namespace zarbel or not as ZARBEL_BOARD_1" "$strays"

exit $failed
