// A board at any size in QML: the calm default look, the settings of the
// pieces and the frame, and piece sets from SVG folders (the widget's tests
// try every kind of bad file; here the item's own refusals).
import QtQuick
import QtTest
import ZarbelSchach

Item {
    width: 480
    height: 480

    ChessBoard {
        id: board
        anchors.fill: parent
        animateMoves: false
    }

    TestCase {
        name: "AnySize"
        when: windowShown

        readonly property url goodSet: Qt.resolvedUrl("../board/data/svg_pieces")

        function init() {
            board.pieceSetFolder = ""
            board.scalePieces = true
            board.scaleFrame = false
            board.newGame()
            waitForItemPolished(board)
        }

        // The colour at an item point of a grab (device pixels). On a screen
        // of more than one device pixel per logical pixel a grab holds only
        // the item's size of them from the top-left corner: the points used
        // here lie in the board's top-left quarter.
        function pixelAt(image, point) {
            const r = Screen.devicePixelRatio
            return image.pixel(Math.floor(point.x * r), Math.floor(point.y * r))
        }

        function centre(name) { return board.squareCenter(board.squareNumber(name)) }

        function test_default_look() {
            verify(Qt.colorEqual(board.lightSquareColor, "#eadfc8"))
            verify(Qt.colorEqual(board.darkSquareColor, "#a9845f"))
            verify(Qt.colorEqual(board.borderColor, "#4e3a2b"))
            verify(board.scalePieces)
            verify(!board.scaleFrame)
            compare(board.pieceSetFolder, "")
            // The squares show their colours where no piece stands.
            waitForRendering(board)
            const image = grabImage(board)
            verify(Qt.colorEqual(pixelAt(image, centre("c6")), "#eadfc8"))
            verify(Qt.colorEqual(pixelAt(image, centre("d6")), "#a9845f"))
        }

        function test_settings_notify_once_data() {
            return [
                { tag: "scalePieces", value: false },
                { tag: "scaleFrame", value: true },
            ]
        }

        function test_settings_notify_once(data) {
            const spy = Qt.createQmlObject("import QtTest; SignalSpy {}", this)
            spy.target = board
            spy.signalName = data.tag + "Changed"
            board[data.tag] = data.value
            board[data.tag] = data.value
            compare(spy.count, 1)
            spy.destroy()
        }

        function test_pieces_follow_the_squares() {
            // The white king fills most of its square at any size.
            board.fen = "K7/8/8/8/8/8/8/7k w - - 0 1"
            for (const side of [200, 480]) {
                board.anchors.fill = undefined
                board.width = side
                board.height = side
                waitForItemPolished(board)
                waitForRendering(board)
                const image = grabImage(board)
                const c = centre("a8")
                const s = board.sizeOfSquare
                let top = -1
                let bottom = -1
                for (let y = c.y - s / 2 + 1; y < c.y + s / 2 - 1; y += 1) {
                    const p = pixelAt(image, Qt.point(c.x, y))
                    if (!Qt.colorEqual(p, board.lightSquareColor)) {
                        if (top < 0) top = y
                        bottom = y
                    }
                }
                verify((bottom - top + 1) / s >= 0.55, "the king is " + (bottom - top + 1)
                       + " of " + s)
            }
            board.anchors.fill = board.parent
        }

        function test_frame_follows_the_squares() {
            board.scaleFrame = true
            waitForItemPolished(board)
            // Frame : square stays 24 : 40: 8 * 52 + 2 * 31 = 478 fits 480.
            compare(board.sizeOfSquare, 52)
            compare(board.sizeOfBorder, 24)
            const a8 = centre("a8")
            compare(a8.x, 1 + 31 + 26)
            compare(a8.y, 1 + 31 + 26)
        }

        function test_svg_set_is_drawn() {
            const spy = Qt.createQmlObject("import QtTest; SignalSpy {}", this)
            spy.target = board
            spy.signalName = "pieceSetFolderChanged"
            board.pieceSetFolder = goodSet
            compare(board.lastError, "")
            compare(board.pieceSetFolder, goodSet)
            compare(spy.count, 1)
            board.fen = "Kn1q4/8/8/8/8/8/8/7k w - - 0 1"
            waitForRendering(board)
            const image = grabImage(board)
            verify(Qt.colorEqual(pixelAt(image, centre("a8")), "#d02020"))  // the white king
            verify(Qt.colorEqual(pixelAt(image, centre("b8")), "#a020c0"))  // a black knight
            verify(Qt.colorEqual(pixelAt(image, centre("d8")), "#20a020"))  // the black queen
            const s = board.sizeOfSquare
            verify(Qt.colorEqual(pixelAt(image, Qt.point(centre("a8").x - s / 4, centre("a8").y)),
                                 "#f8f8f8"))  // White's body
            verify(Qt.colorEqual(pixelAt(image, Qt.point(centre("d8").x - s / 4, centre("d8").y)),
                                 "#202020"))  // Black's
            spy.destroy()
        }

        function test_bad_folders_are_refused_data() {
            return [
                { tag: "no such folder", folder: Qt.resolvedUrl("no-such-folder"),
                  reason: "does not exist" },
                { tag: "a folder on the network", folder: "https://example.invalid/pieces/",
                  reason: "neither a local folder nor a resource" },
                { tag: "a folder without the files", folder: Qt.resolvedUrl("."),
                  reason: "wP.svg is missing" },
            ]
        }

        function test_bad_folders_are_refused(data) {
            board.pieceSetFolder = goodSet
            compare(board.lastError, "")
            ignoreWarning(new RegExp("piece set refused"))
            board.pieceSetFolder = data.folder
            compare(board.pieceSetFolder, goodSet)
            verify(board.lastError.indexOf(data.reason) >= 0, board.lastError)
            ignoreWarning(new RegExp("piece set refused"))
            verify(!board.loadPieceSetFolder(data.folder))
            compare(board.pieceSetFolder, goodSet)
            // An empty folder goes back to the chosen set.
            verify(board.loadPieceSetFolder(""))
            compare(board.pieceSetFolder, "")
            compare(board.lastError, "")
        }
    }
}
