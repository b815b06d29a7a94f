// Beyond the drag, as a QML program meets it: the defaults, moves by click
// and by keys, the promotion choice, arrows from QML and from the right
// button, and the sentence a screen reader hears.
import QtQuick
import QtTest
import ZarbelSchach

Item {
    id: root
    width: 480
    height: 480

    ChessBoard {
        id: board
        anchors.fill: parent
        searchDepth: 1
        slideDuration: 0
        speechLanguage: "en"
    }
    SignalSpy { id: arrowSpy; target: board; signalName: "arrowsChanged" }
    SignalSpy { id: illegalSpy; target: board; signalName: "illegalMove" }
    SignalSpy { id: promotedSpy; target: board; signalName: "promoted" }

    TestCase {
        name: "Extras"
        when: windowShown

        function sq(name) { return board.squareNumber(name) }
        function centre(name) { return board.squareCenter(sq(name)) }
        function click(name) {
            const p = centre(name)
            mouseClick(board, p.x, p.y)
        }
        function keys(list) {
            for (const k of list) keyClick(k)
        }

        function init() {
            board.computerPlaysWhite = false
            board.computerPlaysBlack = false
            board.clearArrows()
            board.newGame()
            board.keyboardCursor = sq("a1")
            arrowSpy.clear()
            illegalSpy.clear()
            promotedSpy.clear()
        }

        function test_defaults_data() {
            return [
                { tag: "clickMoves", value: true }, { tag: "keyboardMoves", value: true },
                { tag: "promotionChoice", value: true }, { tag: "showLastMove", value: true },
                { tag: "showCheck", value: true }, { tag: "showSelection", value: true },
                { tag: "showLegalMoves", value: true }, { tag: "showCursor", value: true },
                { tag: "drawArrows", value: true }, { tag: "keepArrows", value: false },
            ]
        }
        function test_defaults(data) {
            const fresh = Qt.createQmlObject("import ZarbelSchach; ChessBoard {}", root)
            compare(fresh[data.tag], data.value)
            compare(fresh.activeFocusOnTab, true)
            compare(fresh.keyboardCursor, 57)
            compare(fresh.moveAnnouncement, "")
            fresh.destroy()
        }

        function test_clicks_data() {
            return [
                { tag: "piece, then target", clicks: ["e2", "e4"], e4: "P", e2: "" },
                { tag: "piece twice", clicks: ["e2", "e2", "e4"], e4: "", e2: "P" },
                { tag: "another piece", clicks: ["e2", "d2", "d4"], e4: "", e2: "P" },
                { tag: "the other side's piece", clicks: ["e7", "e5"], e4: "", e2: "P" },
            ]
        }
        function test_clicks(data) {
            for (const c of data.clicks) click(c)
            compare(board.pieceAt(sq("e4")), data.e4)
            compare(board.pieceAt(sq("e2")), data.e2)
            compare(illegalSpy.count, 0)
        }

        function test_keys() {
            board.forceActiveFocus()
            verify(board.activeFocus)
            keys([Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Right, Qt.Key_Up, Qt.Key_Space,
                  Qt.Key_Up, Qt.Key_Up, Qt.Key_Return])
            tryCompare(board, "moveAnnouncement", "White: pawn e2 to e4")
            compare(board.keyboardCursor, sq("e4"))
            compare(board.pieceAt(sq("e4")), "P")
            // Escape puts a held piece back; the turned board follows the screen.
            board.whiteOnTop = true
            keys([Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Space, Qt.Key_Up, Qt.Key_Escape,
                  Qt.Key_Space])
            compare(board.keyboardCursor, sq("e6"))
            compare(board.pieceAt(sq("e7")), "p")
            board.whiteOnTop = false
        }

        function test_promotion_data() {
            return [
                { tag: "knight by click", choose: function() { click("a7") }, piece: "N" },
                { tag: "rook by key", choose: function() { keyClick(Qt.Key_R) }, piece: "R" },
                { tag: "Escape takes it back", choose: function() { keyClick(Qt.Key_Escape) }, piece: "" },
            ]
        }
        function test_promotion(data) {
            verify(board.loadFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"))
            board.forceActiveFocus()
            const a = centre("a7")
            const b = centre("a8")
            mousePress(board, a.x, a.y)
            mouseMove(board, b.x, b.y)
            mouseRelease(board, b.x, b.y)
            // The pawn waits for the choice.
            compare(board.pieceAt(sq("a7")), "P")
            compare(promotedSpy.count, 0)
            data.choose()
            if (data.piece === "") {
                compare(board.pieceAt(sq("a7")), "P")
                compare(promotedSpy.count, 0)
            } else {
                compare(board.pieceAt(sq("a8")), data.piece)
                compare(promotedSpy.count, 1)
                compare(promotedSpy.signalArguments[0][2], data.piece)
            }
            compare(illegalSpy.count, 0)
        }

        function test_arrows() {
            verify(board.addArrow(sq("e2"), sq("e4"), "red"))
            verify(board.addArrow(sq("d5"), sq("d5")))
            verify(!board.addArrow(0, sq("d5")))
            compare(board.arrows().length, 2)
            compare(board.arrows()[0].from, sq("e2"))
            compare(board.arrows()[1].to, sq("d5"))
            // The right button: the same circle again takes it away.
            const d5 = centre("d5")
            mouseClick(board, d5.x, d5.y, Qt.RightButton)
            compare(board.arrows().length, 1)
            const g1 = centre("g1")
            const f3 = centre("f3")
            mousePress(board, g1.x, g1.y, Qt.RightButton, Qt.ShiftModifier)
            mouseRelease(board, f3.x, f3.y, Qt.RightButton, Qt.ShiftModifier)
            compare(board.arrows().length, 2)
            verify(board.arrows()[1].color.r > board.arrows()[1].color.b)
            compare(arrowSpy.count, 4)
            // The next move clears them.
            verify(board.makeMove(sq("e2"), sq("e4")))
            compare(board.arrows().length, 0)
            compare(board.addArrowsOfComment("[%cal Ge7e5] [%csl Rd4]"), 2)
            board.keepArrows = true
            verify(board.makeMove(sq("e7"), sq("e5")))
            compare(board.arrows().length, 2)
            board.keepArrows = false
        }

        function test_announcement() {
            verify(board.makeMove(sq("g1"), sq("f3")))
            compare(board.moveAnnouncement, "White: knight g1 to f3")
            board.speechLanguage = "de"
            verify(board.makeMove(sq("g8"), sq("f6")))
            compare(board.moveAnnouncement, "Schwarz: Springer g8 nach f6")
            board.speechLanguage = "en"
            board.newGame()
            compare(board.moveAnnouncement, "")
        }
    }
}
