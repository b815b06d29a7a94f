// The example's own logic, on its window: taking back goes back to the
// person's turn, and the status line follows the game to its end.
import QtQuick
import QtTest

TestCase {
    id: test
    name: "QmlGame"
    when: windowShown

    property var window: null
    property var board: null
    property var status: null

    function init() {
        const component = Qt.createComponent(Qt.resolvedUrl("../../examples/qml_game/Main.qml"))
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { slideMs: 0, depth: 1 })
        verify(window)
        board = findChild(window.contentItem, "board")
        status = findChild(window.contentItem, "status")
        verify(board && status)
    }
    function cleanup() {
        window.destroy()
    }
    function square(name) { return board.squareNumber(name) }
    // The placement of the pieces and the side to move.
    function position() { return board.fen.split(" ").slice(0, 2).join(" ") }
    readonly property string start: "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w"

    function test_takeBackAgainstTheComputer() {
        compare(status.text, "Weiß am Zug")
        verify(board.makeMove(square("e2"), square("e4")))
        tryCompare(board, "whiteToMove", true, 5000)   // the computer answered
        compare(board.sanMoves().length, 2)
        // The take-back only steps back through the record: the moves stay
        // listed until a new move replaces them.
        window.takeBackTurn()
        compare(position(), start)
        compare(board.currentMove, 1)
        wait(300)                                       // the computer stays put
        compare(position(), start)
        compare(status.text, "Weiß am Zug")
    }

    function test_takeBackBetweenTwoPeople() {
        board.computerPlaysBlack = false
        verify(board.makeMove(square("e2"), square("e4")))
        verify(board.makeMove(square("e7"), square("e5")))
        compare(status.text, "Weiß am Zug")
        window.takeBackTurn()
        compare(position(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b")
        compare(status.text, "Schwarz am Zug")
    }

    function test_statusAtMate() {
        board.computerPlaysBlack = false
        for (const [from, to] of [["f2", "f3"], ["e7", "e5"], ["g2", "g4"], ["d8", "h4"]])
            verify(board.makeMove(square(from), square(to)))
        compare(window.result, "0-1")
        compare(status.text, "Partie zu Ende: 0-1 (Matt)")
        window.takeBackTurn()                           // the game goes on
        compare(status.text, "Schwarz am Zug")
    }
}
