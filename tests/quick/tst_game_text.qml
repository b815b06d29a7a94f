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
    SignalSpy { id: tagsSpy; target: board; signalName: "pgnTagsChanged" }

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
            tagsSpy.clear()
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

        // ---- Chess texts as other programs write and read them.

        function test_a_rook_taken_on_its_corner_takes_its_castling() {
            verify(board.loadPgn("1. b3 e6 2. g3 b5 3. Bg2 Nf6 4. Bxa8 *"), board.lastError)
            compare(board.fen.split(" ")[2], "KQk")
            const start = '[FEN "r3k3/8/8/8/8/8/r5B1/4K3 w q - 0 1"]\n'
            verify(!board.loadPgn(start + "1. Bxa8 Rxa8 2. Kf2 O-O-O *"))
            verify(board.lastError.indexOf("O-O-O") >= 0, board.lastError)
            verify(board.loadPgn(start + "1. Bxa8 Rxa8 2. Kf2 *"))
            verify(!board.makeMove(board.squareNumber("e8"), board.squareNumber("c8")))
        }

        function test_impossible_positions_data() {
            return [
                { tag: "side not to move in check", fen: "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1",
                  error: "Black is in check" },
                { tag: "pawn on the last rank", fen: "4k2P/8/8/8/8/8/8/4K3 w - - 0 1",
                  error: "h8" },
                { tag: "nine pawns", fen: "4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1",
                  error: "more than 8 pawns" },
                { tag: "castling dropped", fen: "r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1",
                  read: "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1" },
                { tag: "en passant dropped", fen: "4k3/8/8/8/3p4/8/8/4K3 b - d3 0 1",
                  read: "4k3/8/8/8/3p4/8/8/4K3 b - - 0 1" },
            ]
        }

        function test_impossible_positions(data) {
            play(["e2e4"])
            const before = board.fen
            if (data.error) {
                verify(!board.loadFen(data.fen))
                verify(board.lastError.indexOf(data.error) >= 0, board.lastError)
                compare(board.fen, before)
            } else {
                verify(board.loadFen(data.fen), board.lastError)
                compare(board.fen, data.read)
            }
        }

        function test_counters_and_numbers_go_on() {
            board.fen = "r3k2r/8/8/8/8/8/8/R3K2R b KQ - 5 37"
            compare(board.fen, "r3k2r/8/8/8/8/8/8/R3K2R b KQ - 5 37")
            play(["e8d8", "e1g1"])
            compare(board.fen, "r2k3r/8/8/8/8/8/8/R4RK1 b - - 7 38")
            const model = board.moves
            compare(model.data(model.index(0, 0), Qt.UserRole + 1), 37)
            compare(model.data(model.index(1, 0), Qt.UserRole + 1), 38)
            verify(board.pgn().indexOf("\n37... Kd8 38. O-O *\n") >= 0, board.pgn())
            verify(board.takeBack())
            compare(board.fen, "r2k3r/8/8/8/8/8/8/R3K2R w KQ - 6 38")
        }

        function test_tags_and_results() {
            compare(board.pgnTagNames(), ["Event", "Site", "Date", "Round", "White", "Black",
                                          "Result"])
            compare(board.pgnTags.Date, "????.??.??")
            const text = '[Event "Blitz"]\n[White "Jörg"]\n[Black "Åse"]\n[Result "1-0"]\n'
                       + '[ECO "C50"]\n\n1. e4 {[%clk 0:03:00]} e5 2. Nf3 1-0\n'
            verify(board.loadPgn(text), board.lastError)
            compare(tagsSpy.count, 1)
            compare(board.pgnTags.White, "Jörg")
            compare(board.pgnTags.Result, "1-0")
            compare(board.pgnTag("ECO"), "C50")
            compare(board.pgnTagNames().slice(7), ["ECO"])
            verify(board.pgn().indexOf("[ECO \"C50\"]\n\n1. e4 e5 2. Nf3 1-0\n") >= 0, board.pgn())
            verify(board.setPgnTag("Annotator", "Zarbel"))
            verify(!board.setPgnTag("Result", "gewonnen"))
            verify(board.removePgnTag("ECO"))
            compare(board.pgnTag("Annotator"), "Zarbel")
            compare(tagsSpy.count, 3)
            play(["b8c6"])
            compare(board.pgnTags.Result, "*")
            board.newGame()
            compare(board.pgnTags.White, "?")
        }

        function test_garbage_is_named() {
            play(["d2d4"])
            for (const row of [["$xyz", "$xyz"], ["1. e4 $x e5 *", "$x"], ["1. e4 ? e5 *", "?"],
                               ["1. e4 € e5 *", "€"]]) {
                verify(!board.loadPgn(row[0]), row[0])
                verify(board.lastError.indexOf(row[1]) >= 0, board.lastError)
                compare(board.sanMoves(), ["d4"])
            }
        }

        function test_a_text_of_many_games() {
            const text = '[Event "Eins"]\n\n1. e4 e5 1-0\n\n[Event "Zwei"]\n\n1. d4 d5 *\n'
                       + '1. c4 1/2-1/2\n'
            compare(board.pgnGameCount(text), 3)
            const list = board.pgnGameTags(text)
            compare(list.length, 3)
            compare(list[0].Event, "Eins")
            compare(list[0].Result, "1-0")
            compare(list[2].Event, "?")
            verify(board.loadPgnGame(text, 1), board.lastError)
            compare(board.sanMoves(), ["d4", "d5"])
            compare(board.pgnTags.Event, "Zwei")
            verify(!board.loadPgnGame(text, 3))
            verify(board.lastError.indexOf("3 games") >= 0, board.lastError)
            compare(board.sanMoves(), ["d4", "d5"])
        }

        function test_a_record_that_goes_on_after_a_repetition() {
            verify(board.loadPgn("1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 e5 *"),
                   board.lastError)
            compare(board.sanMoves().length, 10)
            play(["g1f3"])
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
