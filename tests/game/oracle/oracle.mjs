// The other side of the differential test: chess.js checks what the game
// model wrote and read (oracle_test.cpp).
//
// - games: it replays each game and checks, move by move, that it finds each
//   move legal, reads our SAN strictly as the same move, writes the same SAN
//   itself and reaches the same FEN, move counters included; then it reads
//   our PGN text of the game (same moves, same tags, same result, same
//   movetext) and writes its own PGN of the game, with our tags, for our
//   reader.
// - tokens: texts that are or are not PGN; it must judge each as we did.
// - published: games as other programs publish them (clock comments,
//   arrows, a set-up position, agreed and resigned results); it must read
//   the moves, tags and result we read.
//
// node oracle.mjs CASES.json OUT.pgns
// Prints one summary line of JSON; exits 1 when anything differed.
import { readFileSync, writeFileSync } from 'node:fs';
import { Chess } from 'chess.js';

const [casesPath, outPath] = process.argv.slice(2);
const cases = JSON.parse(readFileSync(casesPath, 'utf8'));
const counts = {
  games: 0, moves: 0, fens: 0, sansWritten: 0, sansRead: 0, pgnsRead: 0, movetexts: 0,
  tokens: 0, published: 0, mismatches: 0,
};
const reports = [];

function differ(where, what) {
  counts.mismatches++;
  if (reports.length < 30) reports.push(`${where}: ${what}`);
}

// The FENs agree field for field, the move counters included. The
// en-passant square may differ in one way: the game model writes it after
// every two-square advance, as the PGN standard's FEN does, chess.js only
// where a pawn can take there; so ours may name a square where chess.js
// writes "-", and then no capture en passant may be legal.
function sameFen(ourFen, chess) {
  const ours = ourFen.split(' ');
  const theirs = chess.fen().split(' ');
  if (ours.length !== 6) return false;
  for (const k of [0, 1, 2, 4, 5]) if (ours[k] !== theirs[k]) return false;
  if (ours[3] === theirs[3]) return true;
  // Only now ask for the moves: chess.js builds them slowly.
  return theirs[3] === '-' && !chess.moves({ piece: 'p', verbose: true }).some((m) => m.flags.includes('e'));
}

// The movetext as a list of tokens, "12. ..." joined to "12...", so that
// lines and this one difference of style do not count.
function movetextTokens(pgn) {
  const text = pgn.replace(/^\[.*\]\s*$/gm, '').trim();
  const tokens = [];
  for (const token of text.split(/\s+/)) {
    if (token === '...' && tokens.length > 0 && /^\d+\.$/.test(tokens[tokens.length - 1])) {
      tokens[tokens.length - 1] += '..';
    } else if (token.length > 0) {
      tokens.push(token);
    }
  }
  return tokens.join(' ');
}

function sameHeaders(where, theirs, ours) {
  const a = JSON.stringify(Object.entries(theirs).sort());
  const b = JSON.stringify(Object.entries(ours).sort());
  if (a !== b) differ(where, `tags ${a}, we ${b}`);
}

const theirPgns = [];
cases.games.forEach((game, index) => {
  counts.games++;
  const where = `game ${index}`;
  const chess = new Chess(game.start);
  if (!sameFen(game.start, chess)) differ(where, `start ${chess.fen()}, we ${game.start}`);
  for (let k = 0; k < game.moves.length; k++) {
    const uci = game.moves[k];
    const wanted = { from: uci.slice(0, 2), to: uci.slice(2, 4), promotion: uci[4] };
    // Our SAN, read strictly: it must name exactly our move.
    let read;
    try {
      read = chess.move(game.sans[k], { strict: true });
    } catch (e) {
      differ(where, `move ${k + 1} ${game.sans[k]} (${uci}) refused: ${e.message}`);
      theirPgns.push('');
      return;
    }
    counts.moves++;
    counts.sansRead++;
    if (read.from !== wanted.from || read.to !== wanted.to || read.promotion !== wanted.promotion) {
      differ(where, `move ${k + 1} ${game.sans[k]} read as ${read.lan}, we played ${uci}`);
    }
    counts.sansWritten++;
    if (read.san !== game.sans[k]) differ(where, `move ${k + 1} ${uci}: chess.js ${read.san}, we ${game.sans[k]}`);
    counts.fens++;
    if (!sameFen(game.fens[k], chess)) {
      differ(where, `after move ${k + 1} ${game.sans[k]}: chess.js ${chess.fen()}, we ${game.fens[k]}`);
    }
  }
  // Their PGN of the game, with our tags, for our reader.
  for (const [name, value] of Object.entries(game.tags)) {
    if (name !== 'SetUp' && name !== 'FEN') chess.setHeader(name, value);
  }
  theirPgns.push(chess.pgn());

  const loaded = new Chess();
  try {
    loaded.loadPgn(game.pgn, { strict: true });
  } catch (e) {
    differ(where, `our PGN refused: ${e.message}`);
    return;
  }
  counts.pgnsRead++;
  const history = loaded.history();
  if (history.join(' ') !== game.sans.join(' ')) differ(where, `our PGN read as ${history.join(' ')}`);
  if (loaded.fen() !== chess.fen()) differ(where, `our PGN ends at ${loaded.fen()}, not ${chess.fen()}`);
  sameHeaders(where, loaded.getHeaders(), game.tags);
  counts.movetexts++;
  const ours = movetextTokens(game.pgn);
  const theirs = movetextTokens(loaded.pgn());
  if (ours !== theirs) differ(where, `movetext "${theirs}", we "${ours}"`);
});

cases.tokens.forEach((row, index) => {
  counts.tokens++;
  const chess = new Chess();
  let read = true;
  try {
    chess.loadPgn(row.text, { strict: true });
  } catch (e) {
    read = false;
  }
  if (read !== row.read) differ(`token text ${index} ${JSON.stringify(row.text)}`, `chess.js read it: ${read}`);
  if (read && row.read && chess.history().join(' ') !== row.sans.join(' ')) {
    differ(`token text ${index}`, `chess.js read ${chess.history().join(' ')}, we ${row.sans.join(' ')}`);
  }
});

cases.published.forEach((row, index) => {
  counts.published++;
  const where = `published game ${index}`;
  const chess = new Chess();
  try {
    chess.loadPgn(row.text);
  } catch (e) {
    differ(where, `refused: ${e.message}`);
    return;
  }
  if (chess.history().join(' ') !== row.sans.join(' ')) differ(where, `moves ${chess.history().join(' ')}, we ${row.sans.join(' ')}`);
  if (!sameFen(row.fen, chess)) differ(where, `ends at ${chess.fen()}, we ${row.fen}`);
  sameHeaders(where, chess.getHeaders(), row.tags);
});

writeFileSync(outPath, theirPgns.join('\n\n'));
console.log(JSON.stringify(counts));
for (const r of reports) console.log(r);
process.exit(counts.mismatches === 0 ? 0 : 1);
