// How long opening a PGN file of many games takes: counting the games and
// listing the tags of each, for a list to choose from. Times a generated
// text of 5 MB (or the file given) through the game model's index and
// through the text functions both front ends call (with the conversion of
// Qt's strings), and loading a game from the middle. Prints figures,
// asserts nothing.
//
// pgn_list_bench [FILE.pgn] [REPEATS]
#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/core/game_text.h"
#include "game/pgn.h"
#include "game/san.h"
#include "tests/game/long_game.h"
#include "tests/game/random_game.h"

using namespace zarbel;

namespace {

// The generated text grows by whole games until it holds at least this many bytes, so it ends
// somewhat past 5 MiB.
constexpr std::size_t kTextSize = 5 * 1024 * 1024;

// Movetext as servers publish it: a clock comment after every move.
std::string MovetextWithClocks(const PgnGame& game, const std::string& result) {
  std::string text;
  std::string line;
  ChessPosition p = game.start;
  int number = 1;
  int seconds = 300;
  // Wraps movetext at 80 columns: a token that would take the line, with its separating space,
  // past 80 characters starts a new line. An empty line always takes the token, so a token longer
  // than 80 characters still gets a line of its own.
  auto put = [&text, &line](const std::string& token) {
    if (!line.empty() && line.size() + token.size() + 1 > 80) {
      text += line + "\n";
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += token;
  };
  for (const ChessMove& move : game.moves) {
    // The move number reads "1." before White's move and "1..." before Black's; it goes up only
    // after Black has moved.
    put(std::to_string(number) + (p.whiteToMove ? "." : "..."));
    put(ToSan(p, move));
    // The clock loses 3 seconds per half-move from 300 and stops at 1; after the fifth half-move
    // it shows 285 s, written "0:04:45".
    seconds = std::max(seconds - 3, 1);
    char clock[32];
    std::snprintf(clock, sizeof clock, "{[%%clk 0:%02d:%02d]}", seconds / 60, seconds % 60);
    put(clock);
    if (!p.whiteToMove) ++number;
    p = PositionAfter(p, move);
  }
  put(result);
  // Flushes the last, unfinished line; the blank line that follows separates this game from the
  // next game's tags.
  return text + line + "\n\n";
}

std::string GeneratedText() {
  std::vector<PgnGame> pool;
  // Sixty random games of at most 100 plies each, from seeds 1 to 60, are played once and then
  // reused in turn.
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    pool.push_back(PlayRandomGame(ChessPosition::Initial(), seed, {.maxPlies = 100}));
  }
  const char* results[] = {"1-0", "0-1", "1/2-1/2", "*"};
  std::string text;
  // Game n takes pool game n % 60 and result n % 4, and its tags are built from n, so neighbouring
  // games differ. For n = 23: WhiteElo 1523, BlackElo 1623, ECO "C33". The Event tag changes every
  // 100 games.
  for (std::size_t n = 0; text.size() < kTextSize; ++n) {
    const PgnGame& game = pool[n % pool.size()];
    const std::string result = results[n % 4];
    text += "[Event \"Bench Open " + std::to_string(n / 100) + "\"]\n[Site \"Zürich\"]\n";
    text += "[Date \"2024.0" + std::to_string(1 + n % 9) + ".1" + std::to_string(n % 10) + "\"]\n";
    text += "[Round \"" + std::to_string(1 + n % 9) + "\"]\n[White \"Player " + std::to_string(n) +
            "\"]\n[Black \"Spieler " + std::to_string(n + 7) + "\"]\n";
    text += "[Result \"" + result + "\"]\n[WhiteElo \"" + std::to_string(1500 + n % 700) +
            "\"]\n[BlackElo \"" + std::to_string(1600 + n % 500) +
            "\"]\n[TimeControl \"300+0\"]\n[ECO \"C" + std::to_string(10 + n % 90) + "\"]\n\n";
    text += MovetextWithClocks(game, result);
  }
  return text;
}

// Keeps the fastest of `repeats` runs, so runs slowed by other work on the machine do not count.
// main passes at least 1, so the result is always a measured time.
template <typename Work>
double BestMilliseconds(int repeats, Work work) {
  double best = 1e300;
  for (int r = 0; r < repeats; ++r) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto stop = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  std::string bytes;
  if (argc > 1) {
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", argv[1]);
      return 1;
    }
    const QByteArray read = file.readAll();
    bytes.assign(read.constData(), static_cast<std::size_t>(read.size()));
  } else {
    bytes = GeneratedText();
  }
  // atoi gives 0 for text that is not a number; such a count is raised to 1.
  const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  // The bytes are converted to a QString once, before any timing, so that conversion is in none of
  // the figures.
  const QString text =
      PgnTextFromBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));

  std::size_t games = 0;
  std::size_t tagsSeen = 0;
  const double index = BestMilliseconds(repeats, [&] {
    const PgnGames list(bytes);
    games = list.Count();
    // The lambda runs once per repeat, so the tag count is reset and the printed figure is that of
    // a single run.
    tagsSeen = 0;
    for (std::size_t k = 0; k < list.Count(); ++k) tagsSeen += list.Tags(k).All().size();
  });
  int counted = 0;
  qsizetype listed = 0;
  const double frontEnd = BestMilliseconds(repeats, [&] {
    counted = PgnGameCountOf(text);
    listed = PgnGameTagsOf(text).size();
  });
  SilentView silent;
  // The same SilentView serves as both views of the game.
  ChessGame game(silent, silent, nullptr);
  QString error;
  bool loaded = false;
  // Loads game counted / 2, counting from zero, which is printed one-based: with 1001 games that
  // is index 500, printed as game 501. A false result is printed as "(refused)".
  const double load =
      BestMilliseconds(repeats, [&] { loaded = LoadPgnGameInto(game, text, counted / 2, &error); });

  std::printf("PGN text of %.2f MB, %zu games, %zu tags (best of %d runs)\n",
              static_cast<double>(bytes.size()) / (1024.0 * 1024.0), games, tagsSeen, repeats);
  std::printf("  count and list, game model (PgnGames):                %8.1f ms\n", index);
  std::printf(
      "  count and list, front ends (pgnGameCount + pgnGameTags): %6.1f ms (%d games, %lld "
      "listed)\n",
      frontEnd, counted, static_cast<long long>(listed));
  std::printf("  load game %d of the text (index and read):         %8.1f ms%s\n", counted / 2 + 1,
              load, loaded ? "" : " (refused)");
  return 0;
}
