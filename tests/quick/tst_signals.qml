// What a QML program hears: the game's events in the widget's order, the
// end of a game after its last move, and one notification per real change
// of a property.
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
    SignalLog { id: log; target: board }

    TestCase {
        name: "Signals"
        when: windowShown

        function init() { board.newGame() }

        function test_event_order_data() {
            return [
                { tag: "quiet move", fen: "", moves: ["e2e4"],
                  lines: ["legalMove e2 e4", "moveMade e4"] },
                { tag: "capture", fen: "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2",
                  moves: ["e4d5"], lines: ["legalMove e4 d5", "captured e4 d5 p", "moveMade exd5"] },
                { tag: "castling", fen: "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", moves: ["e1g1"],
                  lines: ["legalMove e1 g1", "castled e1 g1", "moveMade O-O"] },
                { tag: "en passant", fen: "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", moves: ["e5d6"],
                  lines: ["legalMove e5 d6", "captured e5 d6 p", "moveMade exd6"] },
                { tag: "promotion with check", fen: "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", moves: ["b7b8"],
                  lines: ["legalMove b7 b8", "promoted b7 b8 Q", "check e8", "moveMade b8=Q+"] },
                { tag: "mate", fen: "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2",
                  moves: ["d8h4"], lines: ["legalMove d8 h4", "check e1", "mate", "moveMade Qh4#",
                                           "gameOver 0-1 mate"] },
                { tag: "stalemate", fen: "7k/8/5K2/6Q1/8/8/8/8 w - - 0 1", moves: ["g5g6"],
                  lines: ["legalMove g5 g6", "stalemate", "draw", "moveMade Qg6",
                          "gameOver 1/2-1/2 stalemate"] },
                { tag: "too little material", fen: "4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", moves: ["e1d2"],
                  lines: ["legalMove e1 d2", "captured e1 d2 r", "insufficientMaterial", "draw",
                          "moveMade Kxd2", "gameOver 1/2-1/2 insufficient material"] },
                { tag: "threefold repetition", fen: "",
                  moves: ["g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"],
                  lines: ["legalMove f6 g8", "threefoldRepetition", "draw", "moveMade Ng8",
                          "gameOver 1/2-1/2 threefold repetition"] },
            ]
        }

        function test_event_order(data) {
            if (data.fen !== "") verify(board.loadFen(data.fen))
            for (let i = 0; i < data.moves.length; ++i) {
                // Only the last move's events count.
                if (i === data.moves.length - 1) log.clear()
                const m = data.moves[i]
                verify(board.makeMove(board.squareNumber(m.slice(0, 2)),
                                      board.squareNumber(m.slice(2, 4))), m)
            }
            compare(log.lines, data.lines)
        }

        // Each property with a value other than its default: setting it
        // tells once, setting it again tells nothing.
        function test_property_notifies_once_data() {
            return [
                { tag: "whiteToMove", value: false },
                { tag: "whiteOnTop", value: true },
                { tag: "computerPlaysWhite", value: true, after: false },
                { tag: "computerPlaysBlack", value: true, after: false },
                { tag: "searchDepth", value: 5 },
                { tag: "pieceSet", value: ChessBoard.Size64 },
                // A set of the right proportions, from the module's own pictures.
                { tag: "customPieceSet", value: "qrc:/form/custom_set.bmp", after: "" },
                { tag: "lightSquareColor", value: "#f0d9b5" },
                { tag: "darkSquareColor", value: "#b58863" },
                { tag: "borderColor", value: "#404040" },
                { tag: "lightSquareImage", value: Qt.resolvedUrl("no-such-picture.png") },
                { tag: "darkSquareImage", value: Qt.resolvedUrl("no-such-picture.png") },
                { tag: "borderImage", value: Qt.resolvedUrl("no-such-picture.png") },
                { tag: "displayCoords", value: ChessBoard.North | ChessBoard.East },
                { tag: "boardLines", value: true },
                { tag: "animateMoves", value: true },
                { tag: "slideDuration", value: 900 },
                { tag: "fitToItem", value: false, after: true },
                { tag: "sizeOfBorder", value: 10 },
                { tag: "fen", value: "4k3/8/8/8/8/8/8/4K3 w - - 0 1" },
            ]
        }

        function test_property_notifies_once(data) {
            const spy = Qt.createQmlObject("import QtTest; SignalSpy {}", this)
            spy.target = board
            spy.signalName = data.tag + "Changed"
            const old = board[data.tag]
            board[data.tag] = data.value
            compare(spy.count, 1)
            board[data.tag] = data.value
            compare(spy.count, 1)
            board[data.tag] = data.after !== undefined ? data.after : old
            spy.destroy()
        }

        function test_odd_property_values_are_refused_or_bounded() {
            const before = board.pieceSet
            board.pieceSet = 99
            compare(board.pieceSet, before)
            board.pieceSet = -1
            compare(board.pieceSet, before)
            board.slideDuration = -20
            compare(board.slideDuration, 0)
            board.slideDuration = 1e9
            compare(board.slideDuration, 5000)
            board.sizeOfBorder = -7
            compare(board.sizeOfBorder, 0)
            board.sizeOfBorder = 24
            board.displayCoords = 0xff
            compare(board.displayCoords, ChessBoard.AllSides)
            board.searchDepth = 1000
            verify(board.searchDepth >= 1 && board.searchDepth <= 8)
            board.searchDepth = 2
            // A piece set that is no picture or of the wrong shape is refused.
            board.customPieceSet = Qt.resolvedUrl("no-such-picture.png")
            compare(board.customPieceSet, "")
            board.customPieceSet = "https://example.invalid/set.png"
            compare(board.customPieceSet, "")
        }
    }
}
