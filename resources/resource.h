/* Identifiers of the resource script. The command numbers are the program's command ids
   (frontend/window/command_ids.h), which frontend/win32/resource_ids.cpp checks when the program is
   built; a test under Wine reads the menu and the accelerators back from the built program and
   compares them with the core's tables (frontend/window/menus.h). */
#pragma once

#define IDM_NEW_GAME 101
#define IDM_QUIT 102
#define IDM_BEGINNER 105
#define IDM_INTERMEDIATE 106
#define IDM_EXPERT 107
#define IDM_PLAY 108
#define IDM_HELP 109
#define IDM_ABOUT 110
#define IDM_MASTER 111
#define IDM_SPARE_OPTION 115
#define IDM_BACK 11845
#define IDM_FORWARD 11846
#define IDM_HOMEPAGE 11847
#define IDM_TUTORIAL 11848
#define IDM_GAME_THEORETIC_VALUES 11849
#define IDM_LOAD_GAME 11850
#define IDM_SAVE_GAME 11851
#define IDM_TWO_PLAYERS 11852
#define IDM_INFINITE 11853
#define IDM_SEARCH_WIN 11854
#define IDM_RANDOMIZE 11855
#define IDM_EVAL_SMART 12000
#define IDM_EVAL_AVERAGE 12001
#define IDM_EVAL_DUMB 12002
#define IDM_SHOW_ANALYSIS 12100
#define IDM_COLUMN_1 12101
#define IDM_COLUMN_2 12102
#define IDM_COLUMN_3 12103
#define IDM_COLUMN_4 12104
#define IDM_COLUMN_5 12105
#define IDM_COLUMN_6 12106
#define IDM_COLUMN_7 12107
#define IDM_HOME 12110
#define IDM_END 12111
#define IDM_REVIEW_GAME 12112
#define IDM_PERFECT_OPPONENT 12113

#define IDB_TOOLBAR 102
#define IDB_ABOUT 1
