// Command identifiers, the one vocabulary of the core and every shell, shared by the menu, the
// accelerators, the toolbar and the commands the window posts to itself.
#pragma once

#include <array>

namespace brantic {

constexpr int CMD_NEW_GAME = 101;
constexpr int CMD_QUIT = 102;
constexpr int CMD_BEGINNER = 105;
constexpr int CMD_INTERMEDIATE = 106;
constexpr int CMD_EXPERT = 107;
constexpr int CMD_PLAY = 108;
constexpr int CMD_HELP = 109;
constexpr int CMD_ABOUT = 110;
constexpr int CMD_MASTER = 111;
constexpr int CMD_SPARE_OPTION = 115;
constexpr int CMD_BACK = 11845;
constexpr int CMD_FORWARD = 11846;
constexpr int CMD_HOMEPAGE = 11847;
constexpr int CMD_TUTORIAL = 11848;
constexpr int CMD_GAME_THEORETIC_VALUES = 11849;
constexpr int CMD_LOAD_GAME = 11850;
constexpr int CMD_SAVE_GAME = 11851;
constexpr int CMD_TWO_PLAYERS = 11852;
constexpr int CMD_INFINITE = 11853;
constexpr int CMD_SEARCH_WIN = 11854;
constexpr int CMD_RANDOMIZE = 11855;
// Posted by the window to itself: loads the file dropped while a dialog or box was up.
constexpr int CMD_LOAD_HELD_DROP = 11856;
constexpr int CMD_EVAL_SMART = 12000;
constexpr int CMD_EVAL_AVERAGE = 12001;
constexpr int CMD_EVAL_DUMB = 12002;
constexpr int CMD_SHOW_ANALYSIS = 12100;
// Home and End: the start of the record, and the last position Forward reaches.
constexpr int CMD_HOME = 12110;
constexpr int CMD_END = 12111;
constexpr int CMD_REVIEW_GAME = 12112;
constexpr int CMD_PERFECT_OPPONENT = 12113;
// Keys 1 to 7: a stone in that column, as a click there.
constexpr std::array<int, 7> COLUMN_COMMANDS = {12101, 12102, 12103, 12104, 12105, 12106, 12107};

// The level items in Level order (0..6) and the evaluation items in Evaluation order (0..2).
constexpr std::array<int, 7> LEVEL_COMMANDS = {
    CMD_BEGINNER, CMD_INTERMEDIATE,          CMD_EXPERT,    CMD_MASTER,
    CMD_INFINITE, CMD_GAME_THEORETIC_VALUES, CMD_SEARCH_WIN};
constexpr std::array<int, 3> EVALUATION_COMMANDS = {CMD_EVAL_SMART, CMD_EVAL_AVERAGE,
                                                    CMD_EVAL_DUMB};

}  // namespace brantic
