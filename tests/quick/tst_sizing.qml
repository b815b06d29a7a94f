// The board in the space a layout gives it: the largest square that fits,
// centred; or, without fitToItem, the size of its squares.
import QtQuick
import QtTest
import ZarbelSchach

Item {
    width: 600
    height: 600

    ChessBoard {
        id: board
        width: 500
        height: 300
        animateMoves: false
    }
    SignalSpy { id: squareSpy; target: board; signalName: "sizeOfSquareChanged" }

    TestCase {
        name: "Sizing"
        when: windowShown

        function init() {
            board.fitToItem = true
            board.sizeOfBorder = 24
            board.width = 500
            board.height = 300
            waitForItemPolished(board)
            squareSpy.clear()
        }

        function test_fits_into_the_item_data() {
            return [
                { tag: "wide", w: 500, h: 300, square: 31 },   // (300 - 48) / 8
                { tag: "tall", w: 260, h: 590, square: 26 },   // (260 - 48) / 8
                { tag: "square", w: 448, h: 448, square: 50 },
            ]
        }

        function test_fits_into_the_item(data) {
            board.width = data.w
            board.height = data.h
            waitForItemPolished(board)
            compare(board.sizeOfSquare, data.square)
            const side = 8 * data.square + 2 * board.sizeOfBorder
            // Centred: a1's centre lies half a board below and left of the middle.
            const a1 = board.squareCenter(board.squareNumber("a1"))
            compare(a1.x, Math.floor((data.w - side) / 2) + board.sizeOfBorder + data.square / 2)
            compare(a1.y, Math.floor((data.h - side) / 2) + board.sizeOfBorder + 7 * data.square
                          + data.square / 2)
        }

        function test_own_square_size_without_fitting() {
            board.fitToItem = false
            board.sizeOfSquare = 30
            waitForItemPolished(board)
            compare(board.sizeOfSquare, 30)
            compare(board.implicitWidth, 8 * 30 + 48)
            compare(board.implicitHeight, 8 * 30 + 48)
            compare(squareSpy.count, 1)
            // The item's size no longer moves the squares.
            board.width = 200
            waitForItemPolished(board)
            compare(board.sizeOfSquare, 30)
            compare(squareSpy.count, 1)
        }

        function test_asked_size_is_what_a_layout_is_offered() {
            // Fitted, a square size set is only the size the board asks for.
            board.sizeOfSquare = 20
            waitForItemPolished(board)
            compare(board.implicitWidth, 8 * 20 + 48)
            compare(board.sizeOfSquare, 31)
            compare(squareSpy.count, 0)
        }

        function test_no_room_no_squares() {
            board.width = 30
            board.height = 30
            waitForItemPolished(board)
            compare(board.sizeOfSquare, 0)
            compare(board.squareAt(15, 15), 0)
            board.width = 0
            waitForItemPolished(board)
            compare(board.sizeOfSquare, 0)
            board.width = 500
            board.height = 300
            waitForItemPolished(board)
            compare(board.sizeOfSquare, 31)
        }
    }
}
