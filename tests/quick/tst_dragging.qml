// Moves by hand: the mouse and a finger drag a piece; a drop that is no
// legal move puts it back and says so.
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
    }
    SignalLog { id: log; target: board }

    TestCase {
        name: "Dragging"
        when: windowShown

        function centre(name) { return board.squareCenter(board.squareNumber(name)) }

        function drag(from, to) {
            const a = typeof from === "string" ? centre(from) : from
            const b = typeof to === "string" ? centre(to) : to
            mousePress(board, a.x, a.y)
            mouseMove(board, (a.x + b.x) / 2, (a.y + b.y) / 2)
            mouseMove(board, b.x, b.y)
            mouseRelease(board, b.x, b.y)
        }

        function init() {
            board.computerPlaysWhite = false
            board.computerPlaysBlack = false
            board.newGame()
            log.clear()
        }

        function test_mouse_drag_makes_the_move() {
            drag("e2", "e4")
            compare(log.lines, ["legalMove e2 e4", "moveMade e4"])
            compare(board.pieceAt(board.squareNumber("e4")), "P")
            compare(board.pieceAt(board.squareNumber("e2")), "")
            compare(board.fen, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1")
            // The dropped piece already stands on its square: nothing glides.
            verify(!board.sliding)
        }

        function test_finger_drag_makes_the_move() {
            const a = centre("g1")
            const b = centre("f3")
            touchEvent(board).press(0, board, a.x, a.y).commit()
            touchEvent(board).move(0, board, (a.x + b.x) / 2, (a.y + b.y) / 2).commit()
            touchEvent(board).move(0, board, b.x, b.y).commit()
            touchEvent(board).release(0, board, b.x, b.y).commit()
            compare(log.lines, ["legalMove g1 f3", "moveMade Nf3"])
            compare(board.pieceAt(board.squareNumber("f3")), "N")
        }

        function test_refused_drops_data() {
            return [
                { tag: "against the rules", from: "e2", to: "e5", lines: ["illegalMove e2"] },
                { tag: "piece of the side not to move", from: "e7", to: "e5",
                  lines: ["illegalMove e7"] },
                { tag: "off the squares", from: "d2", to: Qt.point(2, 2),
                  lines: ["illegalMove d2"] },
                { tag: "outside the item", from: "d2", to: Qt.point(-40, 600),
                  lines: ["illegalMove d2"] },
                { tag: "back on its own square", from: "b1", to: "b1", lines: [] },
                { tag: "from an empty square", from: "e4", to: "e5", lines: [] },
            ]
        }

        function test_refused_drops(data) {
            const before = board.fen
            drag(data.from, data.to)
            compare(log.lines, data.lines)
            compare(board.fen, before)
            compare(board.moves.rowCount(), 0)
        }

        // The colour at an item point of a grab. A grab holds device pixels
        // and, on a screen of more than one per logical pixel, only the
        // item's size of them from the top-left corner: the points used
        // here lie in the board's top-left quarter, and this checks so.
        function pixelAt(image, point) {
            const r = Screen.devicePixelRatio
            const x = Math.floor(point.x * r)
            const y = Math.floor(point.y * r)
            verify(x < image.width && y < image.height, "point outside the grab")
            return image.pixel(x, y)
        }

        function test_piece_put_back_is_drawn_again() {
            // The square the piece left shows it again: the picture equals
            // the one before the drag.
            const a = centre("c7")
            const before = grabImage(board)
            drag("c7", "c5")
            compare(log.lines, ["illegalMove c7"])
            waitForRendering(board)
            const after = grabImage(board)
            compare(pixelAt(after, a), pixelAt(before, a))
            compare(pixelAt(after, Qt.point(a.x + 5, a.y + 8)),
                    pixelAt(before, Qt.point(a.x + 5, a.y + 8)))
        }

        function test_lifted_piece_follows_the_pointer() {
            const a = centre("b7")
            const b = centre("b5")
            const start = grabImage(board)
            const empty = pixelAt(start, b)
            const piece = pixelAt(start, a)
            verify(piece !== empty)
            mousePress(board, a.x, a.y)
            mouseMove(board, b.x, b.y)
            waitForRendering(board)
            // The piece is drawn at the pointer while its square shows empty.
            const held = grabImage(board)
            compare(pixelAt(held, b), piece)
            verify(pixelAt(held, a) !== piece)
            compare(board.pieceAt(board.squareNumber("b7")), "p")
            mouseRelease(board, b.x, b.y)
            // Black's pawn on White's turn: back it goes.
            compare(log.lines, ["illegalMove b7"])
            compare(board.pieceAt(board.squareNumber("b7")), "p")
        }

        function test_the_computers_side_cannot_be_moved_by_hand() {
            board.searchDepth = 1
            board.computerPlaysWhite = true
            tryCompare(board, "whiteToMove", false, 10000)
            log.clear()
            // Black's turn is the person's; White's pieces are the computer's.
            drag("g1", "h3")
            compare(log.lines[0], "illegalMove g1")
            board.computerPlaysWhite = false
        }
    }
}
