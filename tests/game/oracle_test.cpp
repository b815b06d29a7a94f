// The differential test against chess.js, run with node (oracle/oracle.mjs):
// - a few hundred random legal games (rooks taken on their corners often,
//   promotions to every piece, starts with move counters, with tags and
//   results of their own) and a few games of several hundred moves, checked
//   move by move (legality, SAN both ways, the FEN after every half-move with
//   its counters) and as PGN both ways: chess.js reads our PGN (moves, tags,
//   result, movetext), and our reader reads the PGN chess.js writes, each
//   game alone and all of them as one text of many games;
// - texts that are or are not PGN by its tokens, judged alike;
// - games as other programs publish them (oracle/published.pgn), read alike.
// Our own side must also give exact round trips: FEN -> load -> FEN after
// every half-move, and PGN -> load -> PGN for every game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/san.h"
#include "tests/game/long_game.h"
#include "tests/game/random_game.h"

using namespace zarbel;

namespace {

constexpr int kRandomGames = 320;
constexpr int kLongGames = 3;

std::string Json(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      const char* hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[(c >> 4) & 0xf];
      out += hex[c & 0xf];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

template <typename List, typename Item>
std::string JsonList(const List& list, Item item) {
  std::string out = "[";
  for (const auto& element : list) {
    if (out.size() > 1) out += ',';
    out += item(element);
  }
  return out + "]";
}

std::string Verbatim(const std::string& json) {
  return json;
}

std::string JsonStrings(const std::vector<std::string>& list) {
  return JsonList(list, [](const std::string& s) { return Json(s); });
}

std::string Uci(const ChessMove& move) {
  std::string text = SquareName(move.from) + SquareName(move.to);
  if (move.promotion != '\0') text += static_cast<char>(move.promotion - 'A' + 'a');
  return text;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tags as a PGN text of the game writes them, "SetUp" and "FEN" where
// it has them, as one JSON object.
std::string WrittenTagsJson(const std::string& pgn) {
  std::string out = "{";
  std::istringstream lines(pgn);
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    const std::size_t space = line.find(' ');
    // The value as our reader gives it back, escapes undone.
    std::string value = line.substr(space + 2, line.size() - space - 4);
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      plain += value[i];
    }
    if (out.size() > 1) out += ',';
    out += Json(line.substr(1, space - 1));
    out += ':';
    out += Json(plain);
  }
  return out + "}";
}

std::vector<std::string> SansOf(const PgnGame& game) {
  std::vector<std::string> sans;
  ChessPosition p = game.start;
  for (const ChessMove& move : game.moves) {
    sans.push_back(ToSan(p, move));
    p = PositionAfter(p, move);
  }
  return sans;
}

// What each game of a test brings: the game, and what the game model said
// about it.
struct Played {
  PgnGame game;
  std::vector<std::string> sans;
  std::vector<std::string> fens;  // after every half-move, from the game itself
  std::string pgn;
};

// Tags and results as published games carry them: extra tags, names beyond
// ASCII, a result agreed or given up where the board shows none.
void GiveTags(PgnGame& game, int seed) {
  game.tags.white = seed % 7 == 0 ? "Jörg Müller" : "Seed " + std::to_string(seed);
  game.tags.black = seed % 11 == 0 ? "Åse Ølstad" : "?";
  if (seed % 5 == 1) {
    // (No quotes: chess.js reads no escaped quote in a tag value.)
    game.tags.event = "Zarbel Cup " + std::to_string(seed) + ", Runde 2/3";
    game.tags.date = "2024.06.0" + std::to_string(1 + seed % 9);
    game.tags.others = {{"WhiteElo", std::to_string(1500 + seed)},
                        {"TimeControl", "300+3"},
                        {"Annotator", "Zürich"}};
  }
  if (!ResultByRules(game))
    game.tags.result = std::vector<std::string>{"*", "1-0", "0-1", "1/2-1/2"}[seed % 4];
}

// The FENs of the game as the game model gives them after each DoMove; each
// also read back into a game of its own, which must give it back exactly.
std::vector<std::string> FensOfPlay(const PgnGame& game, int& roundTrips) {
  SilentView silent;
  ChessGame play(silent, silent, nullptr);
  ChessGame reader(silent, silent, nullptr);
  EXPECT_EQ(play.LoadGame(game.start, {}, game.counters), std::nullopt);
  std::vector<std::string> fens;
  for (const ChessMove& move : game.moves) {
    if (move.promotion != '\0') play.SetPromotionPiece(move.promotion);
    EXPECT_TRUE(play.DoMove(move.from, move.to)) << Uci(move);
    fens.push_back(ToFen(play.CurrentPosition(), play.Counters()));
    ChessPosition position;
    MoveCounters counters;
    const FenError error = ParsePlayableFen(fens.back(), position, counters);
    EXPECT_EQ(error, std::nullopt) << fens.back() << ": " << error.value_or("");
    EXPECT_EQ(reader.LoadGame(position, {}, counters), std::nullopt);
    EXPECT_EQ(ToFen(reader.CurrentPosition(), reader.Counters()), fens.back());
    ++roundTrips;
  }
  return fens;
}

// PGN -> load -> PGN must give the same text.
void ExpectPgnRoundTrip(const std::string& pgn) {
  SilentView silent;
  ChessGame loaded(silent, silent, nullptr);
  const auto error = LoadPgn(loaded, pgn);
  ASSERT_EQ(error, std::nullopt) << error->Text() << "\n" << pgn;
  EXPECT_EQ(WritePgn(RecordedGame(loaded)), pgn);
}

struct TokenText {
  const char* text;
  bool read;
};

// Texts that are or are not PGN by its tokens; chess.js must judge alike.
// (Not here: "1. e4. e5", a period after a move, which chess.js passes over
// and the standard has no token for; our reader refuses it.)
const TokenText kTokenTexts[] = {
    {"$xyz", false},
    {"1. e4 $x e5 *", false},
    {"1. e4 $12b e5 *", false},
    {"1. e4 ? e5 *", false},
    {"1. e4 !! e5 *", false},
    {"1. e4!!! e5 *", false},
    {"1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7!#", false},
    {"1. e4 \xE2\x82\xAC e5 *", false},
    {"1. e4 \x01 e5 *", false},
    {"1. e4 } e5 *", false},
    {"1. e4 \"e5\" *", false},
    {"1. e4 (1. d4 ?) e5 *", false},
    {"1. e4 e5 2. Ke3 *", false},
    {"1. e4! e5? 2. Nf3!! Nc6?? 3. Bb5!? a6?! $14 4. Ba4 $1 $32 *", true},
    {"1. e4 1... e5 2. ... Nf3 *", true},
    {"1.e4 e5 2.Nf3 2...Nc6 3.Bb5 *", true},
    {"1. e4 {\xE2\x82\xAC \xC3\xBC ? $x [%clk 0:01:23]} e5 ; ! ? \xE2\x82\xAC\n2. Nf3 *", true},
    {"1. e4 e5 2. Nf3 (2. f4 exf4 (2... d5) 3. Nf3) Nc6 1/2-1/2", true},
    {"1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 e5 *", true},
};

TEST(Oracle, ChessJsAgreesOnSanFenAndPgn) {
  const std::string dir = ZARBEL_ORACLE_DIR;

  // 1. The games.
  std::vector<Played> games;
  int cornerCaptures = 0;
  int underpromotions = 0;
  int fenRoundTrips = 0;
  for (int seed = 1; seed <= kRandomGames + kLongGames; ++seed) {
    Played played;
    if (seed <= kRandomGames) {
      const auto& starts = RandomGameStarts();
      const ChessPosition& start = starts[static_cast<std::size_t>(seed) % starts.size()];
      // Counters as a FEN from the middle of a game gives them (the clock
      // at 0 where a pawn has just made its two steps).
      MoveCounters counters;
      if (seed % 3 != 0) {
        counters = {start.enPassant == Square::None ? seed % 37 : 0, 1 + (seed * 7) % 90};
      }
      played.game = PlayRandomGame(start, static_cast<std::uint32_t>(seed),
                                   {.maxPlies = 160, .cornerCapturePercent = 30}, counters);
    } else {
      // Long games: far beyond move 256.
      const LongGame longGame = PlayLongGame(560 + 40 * (seed - kRandomGames), 97u + seed);
      for (auto [from, to] : longGame.moves) played.game.moves.push_back({from, to});
    }
    GiveTags(played.game, seed);
    ChessPosition p = played.game.start;
    for (const ChessMove& move : played.game.moves) {
      const Square to = move.to;
      cornerCaptures +=
          (to == Square::A1 || to == Square::H1 || to == Square::A8 || to == Square::H8) &&
          p.At(to) != kBlank;
      underpromotions += move.promotion == 'R' || move.promotion == 'B' || move.promotion == 'N';
      p = PositionAfter(p, move);
    }
    played.sans = SansOf(played.game);
    played.fens = FensOfPlay(played.game, fenRoundTrips);
    played.pgn = WritePgn(played.game);
    ExpectPgnRoundTrip(played.pgn);
    games.push_back(std::move(played));
  }

  // 2. Games as they are published: read with our index of many games.
  const PgnGames published(Slurp(dir + "/published.pgn"));
  ASSERT_EQ(published.Count(), 5u);
  std::vector<std::string> publishedCases;
  for (std::size_t k = 0; k < published.Count(); ++k) {
    SilentView silent;
    ChessGame loaded(silent, silent, nullptr);
    const auto error = published.Load(k, loaded);
    ASSERT_EQ(error, std::nullopt) << error->Text();
    const std::string pgn = WritePgn(RecordedGame(loaded));
    ExpectPgnRoundTrip(pgn);
    // Our text keeps every tag and the result of the published one.
    EXPECT_EQ(published.Tags(k), loaded.Tags()) << k;
    const PgnGame recorded = RecordedGame(loaded);
    publishedCases.push_back(
        "{\"text\":" + Json(published.GameText(k)) + ",\"sans\":" + JsonStrings(SansOf(recorded)) +
        ",\"fen\":" + Json(ToFen(loaded.CurrentPosition(), loaded.Counters())) +
        ",\"tags\":" + WrittenTagsJson(pgn) + "}");
  }

  // 3. The texts of tokens, as we judge them.
  std::vector<std::string> tokenCases;
  for (const TokenText& row : kTokenTexts) {
    PgnGame read;
    const bool ok = !ReadPgn(row.text, read).has_value();
    EXPECT_EQ(ok, row.read) << row.text;
    tokenCases.push_back(
        "{\"text\":" + Json(row.text) + ",\"read\":" + (ok ? "true" : "false") +
        ",\"sans\":" + JsonStrings(ok ? SansOf(read) : std::vector<std::string>{}) + "}");
  }

  const std::string gameCases = JsonList(games, [](const Played& g) {
    return "{\"start\":" + Json(ToFen(g.game.start, g.game.counters)) +
           ",\"moves\":" + JsonList(g.game.moves, [](const ChessMove& m) { return Json(Uci(m)); }) +
           ",\"sans\":" + JsonStrings(g.sans) + ",\"fens\":" + JsonStrings(g.fens) +
           ",\"pgn\":" + Json(g.pgn) + ",\"tags\":" + WrittenTagsJson(g.pgn) + "}\n";
  });
  std::ofstream(dir + "/cases.json", std::ios::binary)
      << "{\"games\":" << gameCases << ",\"tokens\":" << JsonList(tokenCases, Verbatim)
      << ",\"published\":" << JsonList(publishedCases, Verbatim) << "}";

  const std::string command = std::string(ZARBEL_NODE) + " " + dir + "/oracle.mjs " + dir +
                              "/cases.json " + dir + "/theirs.pgns > " + dir + "/summary.txt 2>&1";
  const int status = std::system(command.c_str());
  const std::string summary = Slurp(dir + "/summary.txt");
  std::cout << "chess.js: " << summary;
  ASSERT_EQ(status, 0) << summary;
  const std::size_t total = games.size();
  ASSERT_NE(summary.find("\"games\":" + std::to_string(total) + ","), std::string::npos);
  ASSERT_NE(summary.find("\"movetexts\":" + std::to_string(total) + ","), std::string::npos);
  ASSERT_NE(summary.find("\"published\":5,"), std::string::npos);
  ASSERT_NE(summary.find("\"mismatches\":0}"), std::string::npos);

  // 4. chess.js's PGN of every game, as one text of many games: counted,
  // listed with our tags, and each game read back to our moves.
  const PgnGames theirs(Slurp(dir + "/theirs.pgns"));
  ASSERT_EQ(theirs.Count(), total);
  for (std::size_t k = 0; k < total; ++k) {
    const Played& ours = games[k];
    PgnGame back;
    const auto error = theirs.Read(k, back);
    ASSERT_EQ(error, std::nullopt) << error->Text() << "\n" << theirs.GameText(k);
    EXPECT_EQ(back.moves, ours.game.moves) << k;
    EXPECT_EQ(back.counters, ours.game.counters) << k;
    EXPECT_EQ(back.start.Text(), ours.game.start.Text()) << k;
    PgnTags expected = ours.game.tags;
    expected.result = WrittenResult(ours.game);
    EXPECT_EQ(theirs.Tags(k), expected) << k;
    EXPECT_EQ(back.tags, expected) << k;
  }
  // Ours as one text of many games too.
  std::string all;
  for (const Played& played : games) all += played.pgn + "\n";
  const PgnGames ourText(all);
  ASSERT_EQ(ourText.Count(), total);
  for (std::size_t k = 0; k < total; k += 7) {
    PgnGame back;
    ASSERT_EQ(ourText.Read(k, back), std::nullopt);
    EXPECT_EQ(WritePgn(back), games[k].pgn);
  }

  int ended = 0;
  int moves = 0;
  for (const Played& played : games) {
    ended += ResultByRules(played.game).has_value();
    moves += static_cast<int>(played.game.moves.size());
  }
  std::cout << "games " << total << " (" << kLongGames << " of more than 256 moves), half-moves "
            << moves << ", FEN round trips " << fenRoundTrips << ", ended by the rules " << ended
            << ", captures on a corner " << cornerCaptures << ", underpromotions "
            << underpromotions << "\n";
  EXPECT_GT(moves, 40000);
  EXPECT_GT(cornerCaptures, 150);
  EXPECT_GT(underpromotions, 30);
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
