// The differential test: a few hundred random legal games, checked by
// chess.js run with node (oracle/oracle.mjs) move by move (legality, SAN
// both ways, the position after every move) and as PGN both ways: chess.js
// reads our PGN, and our reader reads the PGN chess.js writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/san.h"
#include "tests/game/random_game.h"

using namespace zarbel;

namespace {

constexpr int kGames = 300;

std::string Json(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Uci(const ChessMove& move) {
  std::string text = SquareName(move.from) + SquareName(move.to);
  if (move.promotion != '\0') text += static_cast<char>(move.promotion - 'A' + 'a');
  return text;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Oracle, ChessJsAgreesOnSanFenAndPgn) {
  const std::string dir = ZARBEL_ORACLE_DIR;
  std::vector<PgnGame> games;
  std::ofstream cases(dir + "/cases.json");
  cases << "[\n";
  int moves = 0;
  for (int seed = 1; seed <= kGames; ++seed) {
    const auto& starts = RandomGameStarts();
    PgnGame game = PlayRandomGame(starts[static_cast<std::size_t>(seed) % starts.size()],
                                  static_cast<std::uint32_t>(seed),
                                  {.maxPlies = 160, .stopWhereCastlingRulesPart = true});
    game.tags.white = "Seed " + std::to_string(seed);
    std::string uci, sans, fens;
    ChessPosition p = game.start;
    for (const ChessMove& move : game.moves) {
      const std::string sep = uci.empty() ? "" : ",";
      uci += sep + Json(Uci(move));
      sans += sep + Json(ToSan(p, move));
      p = PositionAfter(p, move);
      fens += sep + Json(ToFen(p));
      ++moves;
    }
    cases << (seed > 1 ? ",\n" : "") << "{\"start\":" << Json(ToFen(game.start)) << ",\"moves\":["
          << uci << "],\"sans\":[" << sans << "],\"fens\":[" << fens
          << "],\"pgn\":" << Json(WritePgn(game)) << "}";
    games.push_back(std::move(game));
  }
  cases << "\n]\n";
  cases.close();

  const std::string command = std::string(ZARBEL_NODE) + " " + dir + "/oracle.mjs " + dir +
                              "/cases.json " + dir + "/theirs.pgns > " + dir + "/summary.txt 2>&1";
  const int status = std::system(command.c_str());
  const std::string summary = Slurp(dir + "/summary.txt");
  std::cout << "chess.js: " << summary;
  ASSERT_EQ(status, 0) << summary;
  ASSERT_NE(summary.find("\"games\":" + std::to_string(kGames) + ","), std::string::npos);
  ASSERT_NE(summary.find("\"mismatches\":0}"), std::string::npos);

  // Our reader on chess.js's PGN of every game.
  const std::string theirs = Slurp(dir + "/theirs.pgns");
  std::size_t begin = 0;
  int read = 0;
  for (const PgnGame& game : games) {
    const std::size_t end = theirs.find("\n=====\n", begin);
    const std::string text = theirs.substr(begin, end == std::string::npos ? end : end - begin);
    begin = end == std::string::npos ? theirs.size() : end + 7;
    PgnGame back;
    const auto error = ReadPgn(text, back);
    ASSERT_EQ(error, std::nullopt) << error->Text() << "\n" << text;
    EXPECT_EQ(back.start, game.start) << text;
    EXPECT_EQ(back.moves, game.moves) << text;
    ++read;
  }
  // How the games ended: by the rules, at the length limit, or before a
  // capture on a corner (see RandomGameOptions).
  int ended = 0;
  int atLimit = 0;
  for (const PgnGame& game : games) {
    ended += ResultByRules(game).has_value();
    atLimit += !ResultByRules(game) && game.moves.size() == 160;
  }
  std::cout << "games " << games.size() << ", half-moves " << moves
            << ", chess.js PGNs read back by us " << read << "; ended by the rules " << ended
            << ", at 160 half-moves " << atLimit << ", before a corner capture "
            << kGames - ended - atLimit << "\n";
  EXPECT_EQ(read, kGames);
  EXPECT_GT(moves, 10000);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::string(ZARBEL_NODE).empty()) {
    std::cout << "node not found when the build was configured: the differential test against "
                 "chess.js is skipped\n";
    return 77;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
