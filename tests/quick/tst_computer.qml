// The computer's reply: it thinks on its own thread while the scene goes on,
// its move glides over the board and is reported once it has been made.
import QtQuick
import QtTest
import ZarbelSchach

Item {
    width: 480
    height: 480

    ChessBoard {
        id: board
        anchors.fill: parent
        searchDepth: 2
        slideDuration: 400
    }
    SignalLog { id: log; target: board }
    SignalSpy { id: thinkingSpy; target: board; signalName: "thinkingChanged" }
    SignalSpy { id: slidingSpy; target: board; signalName: "slidingChanged" }
    SignalSpy { id: moveSpy; target: board; signalName: "moveMade" }

    // Frames the scene drew while the computer's piece glided.
    property int framesWhileSliding: 0
    Connections {
        target: board.Window.window
        function onFrameSwapped() { if (board.sliding) framesWhileSliding++ }
    }

    TestCase {
        name: "Computer"
        when: windowShown

        function drag(from, to) {
            const a = board.squareCenter(board.squareNumber(from))
            const b = board.squareCenter(board.squareNumber(to))
            mousePress(board, a.x, a.y)
            mouseMove(board, b.x, b.y)
            mouseRelease(board, b.x, b.y)
        }

        function init() {
            board.computerPlaysWhite = false
            board.computerPlaysBlack = false
            board.newGame()
            log.clear()
            thinkingSpy.clear()
            slidingSpy.clear()
            moveSpy.clear()
            framesWhileSliding = 0
        }

        // Each case leaves the board quiet: no search, no glide.
        function cleanup() {
            board.computerPlaysWhite = false
            board.computerPlaysBlack = false
            tryCompare(board, "thinking", false, 10000)
            tryCompare(board, "sliding", false, 5000)
        }

        function test_reply_glides_and_is_reported_when_made() {
            board.computerPlaysBlack = true
            drag("d2", "d4")
            tryCompare(moveSpy, "count", 2, 10000)
            // The reply is made before its glide ends: the game, its record
            // and the signals already tell it while the piece is on its way.
            verify(board.sliding)
            compare(board.whiteToMove, true)
            compare(board.moves.rowCount(), 1)
            compare(log.lines[0], "legalMove d2 d4")
            compare(log.lines[1], "moveMade d4")
            verify(log.lines[log.lines.length - 1].startsWith("moveMade "))
            tryCompare(board, "sliding", false, 3000)
            compare(slidingSpy.count, 2)
            // The scene kept drawing while the piece glided.
            verify(framesWhileSliding >= 3, "frames while sliding: " + framesWhileSliding)
            // The thinking was told when it began and when it ended.
            compare(thinkingSpy.count, 2)
            compare(thinkingSpy.signalArguments[0][0], true)
            compare(thinkingSpy.signalArguments[1][0], false)
            compare(board.thinking, false)
        }

        function test_no_glide_without_animation() {
            board.animateMoves = false
            board.computerPlaysBlack = true
            drag("e2", "e4")
            tryCompare(moveSpy, "count", 2, 10000)
            compare(board.sliding, false)
            compare(slidingSpy.count, 0)
            board.animateMoves = true
        }

        function test_new_game_during_a_glide_shows_the_new_game() {
            board.slideDuration = 3000
            board.computerPlaysBlack = true
            drag("e2", "e4")
            tryCompare(moveSpy, "count", 2, 10000)
            verify(board.sliding)
            board.computerPlaysBlack = false
            board.newGame()
            compare(board.sliding, false)
            compare(board.fen, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1")
            board.slideDuration = 400
        }

        // Against the computer a take-back returns to the person's turn, both
        // half-moves, and stays there: the computer does not play again.
        function test_take_back_returns_to_the_persons_turn_and_stays() {
            board.computerPlaysBlack = true
            drag("g1", "f3")
            tryCompare(moveSpy, "count", 2, 10000)
            tryCompare(board, "sliding", false, 3000)
            verify(board.takeBack())
            compare(board.fen, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1")
            compare(board.moves.rowCount(), 0)
            wait(500)
            compare(moveSpy.count, 2)
            compare(board.thinking, false)
            compare(board.whiteToMove, true)
            // Nothing before the person's first turn: refused, nothing changes.
            verify(!board.takeBack())
            compare(board.currentMove, 1)
            // The computer plays White: back to Black's turn after its first move.
            board.computerPlaysBlack = false
            board.computerPlaysWhite = true
            tryCompare(moveSpy, "count", 3, 10000)
            tryCompare(board, "sliding", false, 3000)
            verify(!board.takeBack())
            drag("e7", "e5")
            tryCompare(moveSpy, "count", 5, 10000)
            tryCompare(board, "sliding", false, 3000)
            verify(board.takeBack())
            compare(board.whiteToMove, false)
            compare(board.currentMove, 1)
            compare(board.sanMoves().length, 3)
            wait(500)
            compare(moveSpy.count, 5)
        }

        // Every glide is seen on its way: the next move waits for it to
        // land, also when the computer plays both sides and answers at once.
        // Counted in frames, the scene's own clock (a render loop may run
        // its animations on frame time rather than on the wall clock).
        function test_glides_are_not_cut_short() {
            board.searchDepth = 1
            board.slideDuration = 150
            const framesPerGlide = []
            const note = () => {
                if (board.sliding) framesWhileSliding = 0
                else framesPerGlide.push(framesWhileSliding)
            }
            board.slidingChanged.connect(note)
            board.computerPlaysWhite = true
            board.computerPlaysBlack = true
            tryVerify(() => framesPerGlide.length >= 4, 20000)
            board.computerPlaysWhite = false
            board.computerPlaysBlack = false
            tryCompare(board, "sliding", false, 3000)
            board.slidingChanged.disconnect(note)
            for (const frames of framesPerGlide)
                verify(frames >= 3, "a glide was shown in " + frames + " frame(s)")
            compare(moveSpy.count, framesPerGlide.length)
            board.searchDepth = 2
            board.slideDuration = 400
        }

        function test_computer_plays_both_sides() {
            board.searchDepth = 1
            board.slideDuration = 50
            board.computerPlaysWhite = true
            board.computerPlaysBlack = true
            tryVerify(() => moveSpy.count >= 6, 20000)
            board.computerPlaysWhite = false
            board.computerPlaysBlack = false
            tryCompare(board, "thinking", false, 10000)
            tryCompare(board, "sliding", false, 3000)
            verify(board.moves.rowCount() >= 3)
            compare(board.sanMoves().length, board.currentMove * 2 - (board.whiteToMove ? 2 : 1))
            board.searchDepth = 2
            board.slideDuration = 400
        }
    }
}
