#!/usr/bin/env bash
# check_exported_symbols.sh LIBRARY
# The shared board library exports what its installed headers declare, under
# the version ZARBEL_BOARD_1, and nothing of the engine or of the main
# window's controls, though both are inside it.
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
  '^vtable for zarbel::TChessBrd(@|$)'
  '^typeinfo for zarbel::TChessBrd(@|$)'
  '^typeinfo name for zarbel::TChessBrd(@|$)'
  '^non-virtual thunk to zarbel::TChessBrd::~TChessBrd\(\)'
  '^zarbel::ChessGame::ChessGame\('
  '^typeinfo for zarbel::UiDispatcher(@|$)'
  '^zarbel::ToQFont\(zarbel::TFont const&\)'
  '^zarbel::BoardLibraryVersion\(\)'
)
for pattern in "${required[@]}"; do
  grep -Eq "$pattern" <<<"$exported" || fail "not exported: $pattern"
done

# Inside the library but not declared in any installed header: each must be
# there (or the check would prove nothing) and must not be exported, not
# even as a vtable, typeinfo or a template argument.
hidden=(
  'zarbel::engine::'
  'zarbel::TRadioGroup'
  'zarbel::TListBox'
  'zarbel::TSpinEdit'
  'zarbel::TBitBtn'
  'zarbel::DragService'
  'zarbel::MakeEngineSearcher\('
  'zarbel::IsLegalMove\('
)
for pattern in "${hidden[@]}"; do
  grep -Eq "$pattern" <<<"$everything" || fail "not in the library at all: $pattern"
  leaked=$(grep -E "$pattern" <<<"$exported" || true)
  [ -z "$leaked" ] || fail_list "exported but private: $pattern" "$leaked"
done

# Every export is ours and carries the library's version.
strays=$(grep -Ev '^((vtable|typeinfo|typeinfo name) for |(non-)?virtual thunk to )?zarbel::[^@]*@@ZARBEL_BOARD_1$' \
           <<<"$exported" || true)
[ -z "$strays" ] || fail_list "exported outside namespace zarbel or not as ZARBEL_BOARD_1" "$strays"

exit $failed
