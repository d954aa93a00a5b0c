"""Where the menu items are: the same menu bar in every program. Menus and items are counted
from 0, in the order the menu bar shows them."""

# The menu bar: File, Command, Options, Help.
FILE_MENU, COMMAND_MENU, OPTIONS_MENU, HELP_MENU = 0, 1, 2, 3

# File: Save Game, Load Game, Quit.
SAVE_GAME_ITEM, LOAD_GAME_ITEM, QUIT_ITEM = 0, 1, 2

# Options: the Levels and Evaluation popups, then 2 Players and Randomize.
TWO_PLAYERS_ITEM, RANDOMIZE_ITEM = 2, 3
