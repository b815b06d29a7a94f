// The game in and out as text: FEN, PGN, the move list model and
// navigation, with bad input refused without losing the game.
import QtQuick
import QtTest
import ZarbelSchach

Item {
    width: 400
    height: 400

    ChessBoard {
        id: board
        anchors.fill: parent
        animateMoves: false
    }
    SignalSpy { id: fenSpy; target: board; signalName: "fenChanged" }
    SignalSpy { id: errorSpy; target: board; signalName: "lastErrorChanged" }

    TestCase {
        name: "GameText"
        when: windowShown

        function play(moves) {
            for (const m of moves) {
                verify(board.makeMove(board.squareNumber(m.slice(0, 2)),
                                      board.squareNumber(m.slice(2, 4))), m)
            }
        }

        function init() {
            board.newGame()
            fenSpy.clear()
            errorSpy.clear()
        }

        function test_fen_round_trip_data() {
            return [
                { tag: "initial", fen: "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
                { tag: "black to move, en passant",
                  fen: "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1" },
                { tag: "no castling", fen: "4k3/8/8/8/8/8/8/4K2R w - - 0 1" },
            ]
        }

        function test_fen_round_trip(data) {
            board.fen = data.fen
            compare(board.fen, data.fen)
            compare(board.lastError, "")
            compare(board.whiteToMove, data.fen.split(" ")[1] === "w")
        }

        function test_bad_fen_changes_nothing_data() {
            return [
                { tag: "empty", text: "" },
                { tag: "garbage", text: "not a position" },
                { tag: "no kings", text: "8/8/8/8/8/8/8/8 w - - 0 1" },
                { tag: "too many ranks", text: "8/8/8/8/8/8/8/8/8 w - - 0 1" },
                { tag: "bad side", text: "4k3/8/8/8/8/8/8/4K3 x - - 0 1" },
            ]
        }

        function test_bad_fen_changes_nothing(data) {
            play(["e2e4"])
            const before = board.fen
            fenSpy.clear()
            verify(!board.loadFen(data.text))
            verify(board.lastError !== "")
            compare(errorSpy.count, 1)
            compare(board.fen, before)
            compare(fenSpy.count, 0)
            compare(board.sanMoves(), ["e4"])
            // The next good load clears the error.
            verify(board.loadFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1"))
            compare(board.lastError, "")
        }

        function test_writing_back_the_fen_keeps_the_game() {
            play(["e2e4", "e7e5"])
            board.fen = board.fen
            compare(board.sanMoves(), ["e4", "e5"])
            compare(fenSpy.count, 2)
            // loadFen itself always starts anew from the position.
            verify(board.loadFen(board.fen))
            compare(board.sanMoves(), [])
        }

        function test_pgn_out_and_in() {
            play(["e2e4", "e7e5", "g1f3", "b8c6", "f1b5"])
            const text = board.pgn()
            verify(text.indexOf("1. e4 e5 2. Nf3 Nc6 3. Bb5 *") >= 0, text)
            const fen = board.fen
            board.newGame()
            verify(board.loadPgn(text))
            compare(board.fen, fen)
            compare(board.sanMoves(), ["e4", "e5", "Nf3", "Nc6", "Bb5"])
        }

        function test_bad_pgn_keeps_the_game() {
            play(["d2d4", "d7d5"])
            const fen = board.fen
            verify(!board.loadPgn("1. e4 e5 2. Ke3 Kxe9 *"))
            verify(board.lastError.length > 0)
            compare(board.fen, fen)
            compare(board.sanMoves(), ["d4", "d5"])
        }

        function test_move_list_model() {
            const model = board.moves
            play(["e2e4", "e7e5", "g1f3"])
            compare(model.rowCount(), 2)
            const row = (i, role) => model.data(model.index(i, 0), role)
            // Roles: number, white, black (Qt.UserRole + 1, + 2, + 3).
            compare(row(0, Qt.UserRole + 1), 1)
            compare(row(0, Qt.UserRole + 2), "e4")
            compare(row(0, Qt.UserRole + 3), "e5")
            compare(row(1, Qt.UserRole + 2), "Nf3")
            compare(row(1, Qt.UserRole + 3), "")
            verify(board.takeBack())
            compare(model.rowCount(), 1)
            verify(board.takeBack())
            compare(row(0, Qt.UserRole + 3), "")
        }

        function test_model_starts_with_black_after_a_fen() {
            board.fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1"
            play(["e8d7", "e2e4"])
            const model = board.moves
            compare(model.rowCount(), 2)
            compare(model.data(model.index(0, 0), Qt.UserRole + 2), "...")
            compare(model.data(model.index(0, 0), Qt.UserRole + 3), "Kd7")
            compare(model.data(model.index(1, 0), Qt.UserRole + 2), "e4")
        }

        function test_go_to_move_shows_an_earlier_position() {
            play(["e2e4", "e7e5", "g1f3"])
            verify(board.goToMove(2, true))
            compare(board.fen, "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2")
            // The list shows the way to the position; the record keeps the rest.
            compare(board.moves.rowCount(), 1)
            compare(board.sanMoves(), ["e4", "e5", "Nf3"])
            verify(board.goToMove(2, false))
            compare(board.moves.rowCount(), 2)
            verify(!board.goToMove(9, true))
            verify(!board.goToMove(-3, false))
        }

        function test_odd_numbers_are_no_squares() {
            const odd = [0, -1, 65, 256, 257, 100000, -2147483648]
            for (const n of odd) {
                compare(board.pieceAt(n), "", "pieceAt " + n)
                compare(board.squareName(n), "", "squareName " + n)
                verify(!board.makeMove(n, 37), "makeMove " + n)
                verify(!board.isLegalMove(53, n), "isLegalMove " + n)
            }
            compare(board.squareNumber("e4"), 37)
            compare(board.squareNumber("E4"), 0)
            compare(board.squareNumber(""), 0)
            compare(board.squareAt(-5, 10), 0)
            compare(board.squareAt(NaN, Infinity), 0)
            compare(board.sanMoves(), [])
        }
    }
}
