// Replays a game the QML example printed with chess.js, which refuses any
// illegal move, and checks that the result fits the final position:
// mate for 1-0 and 0-1, a draw by stalemate, repetition or too little
// material for 1/2-1/2, and the move limit reached for "*".
//
// node replay_game.mjs GAME.pgn RESULT MOVE_LIMIT
import { readFileSync } from 'node:fs';
import { Chess } from 'chess.js';

const [path, result, limit] = process.argv.slice(2);
const pgn = readFileSync(path, 'utf8').replace(/^Result: .*$/m, '');
const chess = new Chess();
try {
  chess.loadPgn(pgn, { strict: true });
} catch (e) {
  console.error(`chess.js refused the game: ${e.message}`);
  process.exit(1);
}
const halfMoves = chess.history().length;
const whiteMated = chess.isCheckmate() && chess.turn() === 'w';
const blackMated = chess.isCheckmate() && chess.turn() === 'b';
const drawn = chess.isStalemate() || chess.isThreefoldRepetition() || chess.isInsufficientMaterial();
const fits = {
  '1-0': blackMated,
  '0-1': whiteMated,
  '1/2-1/2': drawn,
  '*': !chess.isGameOver() && halfMoves === 2 * Number(limit),
}[result];
console.log(`chess.js: ${halfMoves} legal half-moves, result ${result} ${fits ? 'fits' : 'does not fit'}`);
process.exit(fits ? 0 : 1);
