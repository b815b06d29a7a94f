// One board filling a window, for the benchmarks of the Qt Quick board.
import ZarbelSchach

ChessBoard {
    width: 480
    height: 480
}
