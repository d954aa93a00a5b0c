// The resource script names the menu and accelerator commands with its own macros; they must be
// the core's command ids, which every shell shares. Checked when the program is built.
#include "frontend/window/command_ids.h"
#include "resources/resource.h"

static_assert(IDM_NEW_GAME == brantic::CMD_NEW_GAME);
static_assert(IDM_QUIT == brantic::CMD_QUIT);
static_assert(IDM_BEGINNER == brantic::CMD_BEGINNER);
static_assert(IDM_INTERMEDIATE == brantic::CMD_INTERMEDIATE);
static_assert(IDM_EXPERT == brantic::CMD_EXPERT);
static_assert(IDM_PLAY == brantic::CMD_PLAY);
static_assert(IDM_HELP == brantic::CMD_HELP);
static_assert(IDM_ABOUT == brantic::CMD_ABOUT);
static_assert(IDM_MASTER == brantic::CMD_MASTER);
static_assert(IDM_SPARE_OPTION == brantic::CMD_SPARE_OPTION);
static_assert(IDM_BACK == brantic::CMD_BACK);
static_assert(IDM_FORWARD == brantic::CMD_FORWARD);
static_assert(IDM_HOMEPAGE == brantic::CMD_HOMEPAGE);
static_assert(IDM_TUTORIAL == brantic::CMD_TUTORIAL);
static_assert(IDM_GAME_THEORETIC_VALUES == brantic::CMD_GAME_THEORETIC_VALUES);
static_assert(IDM_LOAD_GAME == brantic::CMD_LOAD_GAME);
static_assert(IDM_SAVE_GAME == brantic::CMD_SAVE_GAME);
static_assert(IDM_TWO_PLAYERS == brantic::CMD_TWO_PLAYERS);
static_assert(IDM_INFINITE == brantic::CMD_INFINITE);
static_assert(IDM_SEARCH_WIN == brantic::CMD_SEARCH_WIN);
static_assert(IDM_RANDOMIZE == brantic::CMD_RANDOMIZE);
static_assert(IDM_EVAL_SMART == brantic::CMD_EVAL_SMART);
static_assert(IDM_EVAL_AVERAGE == brantic::CMD_EVAL_AVERAGE);
static_assert(IDM_EVAL_DUMB == brantic::CMD_EVAL_DUMB);
static_assert(IDM_SHOW_ANALYSIS == brantic::CMD_SHOW_ANALYSIS);
static_assert(IDM_COLUMN_1 == brantic::COLUMN_COMMANDS[0]);
static_assert(IDM_COLUMN_2 == brantic::COLUMN_COMMANDS[1]);
static_assert(IDM_COLUMN_3 == brantic::COLUMN_COMMANDS[2]);
static_assert(IDM_COLUMN_4 == brantic::COLUMN_COMMANDS[3]);
static_assert(IDM_COLUMN_5 == brantic::COLUMN_COMMANDS[4]);
static_assert(IDM_COLUMN_6 == brantic::COLUMN_COMMANDS[5]);
static_assert(IDM_COLUMN_7 == brantic::COLUMN_COMMANDS[6]);
static_assert(IDM_HOME == brantic::CMD_HOME);
static_assert(IDM_END == brantic::CMD_END);
static_assert(IDM_REVIEW_GAME == brantic::CMD_REVIEW_GAME);
static_assert(IDM_PERFECT_OPPONENT == brantic::CMD_PERFECT_OPPONENT);
