// A game named by its moves: read back, opened as a loaded game, refused with the game kept, and
// kept again with the options.
#include "frontend/flow/moves_link.h"

#include <string>
#include <vector>

#include "frontend/actions/option_commands.h"
#include "tests/frontend/game_flow_fixture.h"

namespace brantic::core {
namespace {

TEST(RecordFromMoves, ReadsAGameOrSaysWhyNot) {
  struct Case {
    std::string digits;
    std::string reason;  // empty: read
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"4453", ""},
      {"1212121", ""},  // a game that ends with its four
      {"44a9", "Columns are the digits 1 to 7."},
      {"4444444", "Move 7 goes into a full column."},
      {"12121212", "The game is over before move 8."},
      {std::string(43, '4'), "A game has at most 42 moves."},
  };
  for (const Case& c : cases) {
    const RecordRead read = record_from_moves(c.digits);
    EXPECT_EQ(read.reason, c.reason) << c.digits;
    ASSERT_EQ(read.record.has_value(), c.reason.empty()) << c.digits;
    if (!read.record) continue;
    EXPECT_EQ(read.record->count, static_cast<int>(c.digits.size()));
    EXPECT_EQ(read.record->current, 0);
    for (std::size_t i = 0; i < c.digits.size(); ++i)
      EXPECT_EQ(read.record->moves[i], c.digits[i] - '1');
    EXPECT_EQ(read.record->moves[c.digits.size()], NO_RECORDED_MOVE);
  }
}

class MovesLink : public GameFlowTest {};

TEST_F(MovesLink, OpensTheGameSteppedToItsShownMoveAndKeepsIt) {
  start();
  open_moves(state, platform, "44536", 3, false);
  settle(state, platform);
  EXPECT_EQ(state.record.count, 5);
  EXPECT_EQ(state.record.current, 3);
  EXPECT_EQ(stones(), 3);
  EXPECT_EQ(state.side_to_move, RED);
  EXPECT_TRUE(platform.messages.empty());
  const KeptGame kept = kept_game(state);
  EXPECT_EQ(kept.moves, "44536");
  EXPECT_EQ(kept.shown, 3);
  // More shown than there are moves: the whole game.
  open_moves(state, platform, "44", 9, false);
  EXPECT_EQ(state.record.current, 2);
}

TEST_F(MovesLink, ARefusedGameLeavesTheGameAsItWas) {
  start();
  clicks({3});
  settle(state, platform);
  const MoveList record = state.record;
  const BoardGrid grid = state.grid;
  open_moves(state, platform, "9x", 2, false);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Error !");
  EXPECT_EQ(platform.messages[0].text,
            "Brantic could not load the game from\n#moves=9x\nColumns are the digits 1 to 7.");
  // Quietly: no box at all.
  open_moves(state, platform, "4444444", 7, true);
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(state.record.moves, record.moves);
  EXPECT_EQ(state.record.current, record.current);
  EXPECT_EQ(state.grid.cells, grid.cells);
}

TEST_F(MovesLink, OptionsComeBackWithoutFlippingTheSpareOption) {
  start();
  const int spare = state.settings.spare_option;
  restore_options(state, platform, true, true);
  EXPECT_EQ(state.two_players, 1);
  EXPECT_EQ(state.randomize, 1);
  EXPECT_EQ(state.settings.spare_option, spare);
  EXPECT_TRUE(platform.checks[CMD_TWO_PLAYERS]);
  EXPECT_TRUE(platform.checks[CMD_RANDOMIZE]);
  const KeptGame kept = kept_game(state);
  EXPECT_TRUE(kept.two_players);
  EXPECT_TRUE(kept.randomize);
  restore_options(state, platform, false, false);
  EXPECT_EQ(state.two_players, 0);
  EXPECT_FALSE(platform.checks[CMD_RANDOMIZE]);
}

}  // namespace
}  // namespace brantic::core
