// The resource script's identifiers, checked against the program's command ids.
#pragma once

#include "frontend/command_ids.h"
#include "resources/resource.h"

namespace brantic::win32 {

// Menu commands arrive with the resource script's numbers, and the window procedure hands them to
// the core unconverted, so both sets must agree. A mismatch stops the build here instead of
// running the wrong command. An identifier added to both headers needs its own comparison here,
// because one left out goes unchecked.
static_assert(IDM_NEW_GAME == CMD_NEW_GAME && IDM_QUIT == CMD_QUIT);
static_assert(IDM_BEGINNER == CMD_BEGINNER && IDM_INTERMEDIATE == CMD_INTERMEDIATE);
static_assert(IDM_EXPERT == CMD_EXPERT && IDM_MASTER == CMD_MASTER);
static_assert(IDM_INFINITE == CMD_INFINITE && IDM_SEARCH_WIN == CMD_SEARCH_WIN);
static_assert(IDM_GAME_THEORETIC_VALUES == CMD_GAME_THEORETIC_VALUES);
static_assert(IDM_PLAY == CMD_PLAY && IDM_HELP == CMD_HELP && IDM_ABOUT == CMD_ABOUT);
static_assert(IDM_SPARE_OPTION == CMD_SPARE_OPTION);
static_assert(IDM_BACK == CMD_BACK && IDM_FORWARD == CMD_FORWARD);
static_assert(IDM_HOMEPAGE == CMD_HOMEPAGE && IDM_TUTORIAL == CMD_TUTORIAL);
static_assert(IDM_LOAD_GAME == CMD_LOAD_GAME && IDM_SAVE_GAME == CMD_SAVE_GAME);
static_assert(IDM_TWO_PLAYERS == CMD_TWO_PLAYERS && IDM_RANDOMIZE == CMD_RANDOMIZE);
static_assert(IDM_EVAL_SMART == CMD_EVAL_SMART && IDM_EVAL_AVERAGE == CMD_EVAL_AVERAGE);
static_assert(IDM_EVAL_DUMB == CMD_EVAL_DUMB);

}  // namespace brantic::win32
