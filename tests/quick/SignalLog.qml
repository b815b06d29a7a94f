// Writes down every event signal of a board, with its arguments, in the
// order they come: "legalMove e2 e4", "captured e4 d5 p", "gameOver 1-0 mate".
import QtQuick

Connections {
    property var lines: []
    function name(square) { return target.squareName(square) }
    function add(line) { lines.push(line) }
    function clear() { lines = [] }

    function onLegalMove(from, to) { add("legalMove " + name(from) + " " + name(to)) }
    function onCaptured(from, to, piece) { add("captured " + name(from) + " " + name(to) + " " + piece) }
    function onPromoted(from, to, piece) { add("promoted " + name(from) + " " + name(to) + " " + piece) }
    function onCastled(from, to) { add("castled " + name(from) + " " + name(to)) }
    function onCheck(square) { add("check " + name(square)) }
    function onMate(from, to) { add("mate") }
    function onStalemate(from, to) { add("stalemate") }
    function onInsufficientMaterial() { add("insufficientMaterial") }
    function onThreefoldRepetition() { add("threefoldRepetition") }
    function onDraw() { add("draw") }
    function onMoveMade(from, to, san) { add("moveMade " + san) }
    function onGameOver(result, reason) { add("gameOver " + result + " " + reason) }
    function onIllegalMove(square) { add("illegalMove " + name(square)) }
}
