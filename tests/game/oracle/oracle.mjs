// The other side of the differential test: chess.js replays the games the
// game model wrote (oracle_test.cpp) and checks, move by move, that it finds
// each move legal, reads our SAN strictly as the same move, writes the same
// SAN itself and reaches the same position; then it reads each of our PGN
// texts and writes its own PGN of the game for our reader.
//
// node oracle.mjs CASES.json OUT.pgns
// Prints one summary line of JSON; exits 1 when anything differed.
import { readFileSync, writeFileSync } from 'node:fs';
import { Chess } from 'chess.js';

const [casesPath, outPath] = process.argv.slice(2);
const games = JSON.parse(readFileSync(casesPath, 'utf8'));
const counts = { games: 0, moves: 0, fens: 0, sansWritten: 0, sansRead: 0, pgnsRead: 0, mismatches: 0 };
const reports = [];

function differ(game, what) {
  counts.mismatches++;
  if (reports.length < 20) reports.push(`game ${game}: ${what}`);
}

// The positions agree when the FENs do without the move counters (the game
// model does not keep them). The en-passant square may differ in one way:
// the game model writes it after every double step, chess.js only where a
// capture there is legal, so ours may stand against "-" when there is none.
function samePosition(ourFen, chess) {
  const ours = ourFen.split(' ').slice(0, 4);
  const theirs = chess.fen().split(' ').slice(0, 4);
  if (ours.slice(0, 3).join(' ') !== theirs.slice(0, 3).join(' ')) return false;
  if (ours[3] === theirs[3]) return true;
  // Only now ask for the moves: chess.js builds them slowly.
  return theirs[3] === '-' && !chess.moves({ piece: 'p', verbose: true }).some((m) => m.flags.includes('e'));
}

const theirPgns = [];
games.forEach((game, index) => {
  counts.games++;
  const chess = new Chess(game.start);
  for (let k = 0; k < game.moves.length; k++) {
    const uci = game.moves[k];
    const wanted = { from: uci.slice(0, 2), to: uci.slice(2, 4), promotion: uci[4] };
    // Our SAN, read strictly: it must name exactly our move.
    let read;
    try {
      read = chess.move(game.sans[k], { strict: true });
    } catch (e) {
      differ(index, `move ${k + 1} ${game.sans[k]} (${uci}) refused: ${e.message}`);
      theirPgns.push('');
      return;
    }
    counts.moves++;
    counts.sansRead++;
    if (read.from !== wanted.from || read.to !== wanted.to || read.promotion !== wanted.promotion) {
      differ(index, `move ${k + 1} ${game.sans[k]} read as ${read.lan}, we played ${uci}`);
    }
    counts.sansWritten++;
    if (read.san !== game.sans[k]) differ(index, `move ${k + 1} ${uci}: chess.js ${read.san}, we ${game.sans[k]}`);
    counts.fens++;
    if (!samePosition(game.fens[k], chess)) {
      differ(index, `after move ${k + 1} ${game.sans[k]}: chess.js ${chess.fen()}, we ${game.fens[k]}`);
    }
  }
  theirPgns.push(chess.pgn());

  const loaded = new Chess();
  try {
    loaded.loadPgn(game.pgn, { strict: true });
  } catch (e) {
    differ(index, `our PGN refused: ${e.message}`);
    return;
  }
  counts.pgnsRead++;
  const history = loaded.history();
  if (history.join(' ') !== game.sans.join(' ')) differ(index, `our PGN read as ${history.join(' ')}`);
  if (loaded.fen() !== chess.fen()) differ(index, `our PGN ends at ${loaded.fen()}, not ${chess.fen()}`);
});

writeFileSync(outPath, theirPgns.join('\n=====\n'));
console.log(JSON.stringify(counts));
for (const r of reports) console.log(r);
process.exit(counts.mismatches === 0 ? 0 : 1);
