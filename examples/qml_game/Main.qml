// A whole game of chess in QML: the ChessBoard of the module ZarbelSchach,
// its move list and the few controls a game needs.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import ZarbelSchach

ApplicationWindow {
    id: window
    width: 900; height: 600; visible: true
    title: "Zarbel Schach (QML)" + (result ? " – " + result : "")

    // Set from the command line by main.cpp.
    property bool autoplay: false
    property int depth: 3
    property int slideMs: 250
    property bool quitAtEnd: false
    property int moveLimit: 0
    // How the game ended: "1-0", "0-1", "1/2-1/2", or "*" at the move limit.
    property string result: ""
    property string reason: ""

    readonly property var reasons: ({ "mate": "Matt", "stalemate": "Patt",
        "threefold repetition": "dreifache Wiederholung",
        "insufficient material": "zu wenig Material", "move limit": "Zuglimit" })

    function finish(res: string, why: string) {
        result = res
        reason = reasons[why] ?? why
        if (quitAtEnd) quitTimer.start()
    }
    // Against the computer the board's take-back goes back to the person's
    // own turn (both half-moves) and stays there.
    function takeBackTurn() {
        result = ""
        board.takeBack()
    }

    // The end stays on screen a moment before main.cpp prints the game.
    Timer { id: quitTimer; interval: 3000; onTriggered: Qt.quit() }

    RowLayout {
        anchors { fill: parent; margins: 8 }

        ChessBoard {
            id: board
            objectName: "board"
            // Keys move on the board from the start (Tab leaves it).
            focus: true
            Layout.fillWidth: true; Layout.fillHeight: true
            searchDepth: window.depth
            animateMoves: true; slideDuration: window.slideMs
            // The pieces are drawn at the squares' size (scalePieces, the
            // default); this window shows them on the plain grey board of
            // the widget's colours rather than the item's own wooden look.
            lightSquareColor: "#c0c0c0"; darkSquareColor: "#808080"; borderColor: "black"
            // Squares keep their plain colours after a move; the selection,
            // the legal targets, check and the keyboard cursor are marked.
            showLastMove: false
            computerPlaysWhite: window.autoplay
            computerPlaysBlack: true
            onGameOver: (result, reason) => window.finish(result, reason)
            onMoveMade: if (window.moveLimit > 0 && currentMove > window.moveLimit) {
                computerPlaysWhite = computerPlaysBlack = false
                window.finish("*", "move limit")
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 260; Layout.fillWidth: false
            Button {
                text: "Neues Spiel"; Layout.fillWidth: true
                onClicked: { window.result = ""; board.newGame() }
            }
            Button { text: "Zurücknehmen"; Layout.fillWidth: true; onClicked: window.takeBackTurn() }
            RowLayout {
                Label { text: "Spielstärke" }
                SpinBox { from: 1; to: 6; value: board.searchDepth; onValueModified: board.searchDepth = value }
            }
            CheckBox {
                text: "Computer spielt Weiß"
                checked: board.computerPlaysWhite; onToggled: board.computerPlaysWhite = checked
            }
            CheckBox {
                text: "Computer spielt Schwarz"
                checked: board.computerPlaysBlack; onToggled: board.computerPlaysBlack = checked
            }
            ListView {
                Layout.fillWidth: true; Layout.fillHeight: true
                clip: true
                model: board.moves
                onCountChanged: positionViewAtEnd()
                delegate: Label {
                    required property int number
                    required property string white
                    required property string black
                    text: number + ". " + white + "  " + black
                }
            }
            Label {
                objectName: "status"; Layout.fillWidth: true; wrapMode: Text.Wrap
                text: window.result ? "Partie zu Ende: " + window.result + " (" + window.reason + ")"
                    : board.thinking ? "Computer denkt …" : board.whiteToMove ? "Weiß am Zug" : "Schwarz am Zug"
            }
        }
    }
}
