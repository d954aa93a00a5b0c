"""The Wine runner: brantic.exe under Wine in the session's X server, one Wine prefix for the
whole run, with its menus worked by keyboard, its file dialogs given Windows paths, and a few
small Windows programs beside this file to read what X cannot see."""

import os
import shutil
import subprocess

from base import WINDOW_TIMEOUT, TestFailure, wait_for, xdotool
from menus import FILE_MENU, LOAD_GAME_ITEM, SAVE_GAME_ITEM
from program import Game, Session

WINDOW_TITLE = "^Brantic for Windows$"
BOOT_TIMEOUT = 600

# The toolbar's buttons are 23 pixels wide and its separators 8; the first button starts at the
# left edge, and the buttons' middles lie 31 pixels below the top of the menu bar.
TOOLBAR_BUTTON_Y = 31


def toolbar_button_x(buttons_before, separators_before):
    return 23 * buttons_before + 8 * separators_before + 11


class Wine:
    """A fresh Wine prefix; without Mono and Gecko, which would ask to be installed. Its
    wineserver stays up for the whole session: one that ends a few seconds after its last
    client can race the next one ("recvmsg: Connection reset by peer")."""

    def __init__(self, prefix, display):
        self.env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", DISPLAY=display)
        subprocess.run(["wineboot", "-i"], env=self.env, timeout=BOOT_TIMEOUT,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        self.server("-w", timeout=BOOT_TIMEOUT)
        self.server("-p")

    def server(self, option, timeout=60):
        subprocess.run(["wineserver", option], env=self.env, timeout=timeout, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start(self, program, folder):
        return subprocess.Popen(["wine", program], cwd=folder, env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def end_programs(self):
        """Ends every program of the prefix, and its server with them; a new one stays up."""
        self.stop()
        self.server("-p")

    def stop(self):
        """Ends the programs and the server, and waits until the server is gone."""
        self.server("-k")
        self.server("-w")


class WineGame(Game):
    """One run of brantic.exe (or another program given) in a folder of its own."""

    def __init__(self, session, program, folder, settings=None, files=None, shared=()):
        super().__init__(session, folder, session.wine.env)
        self.wine = session.wine
        for source in shared:
            target = os.path.join(self.folder, os.path.basename(source))
            if os.path.isdir(source):
                shutil.copytree(source, target)
            else:
                shutil.copy(source, target)
        if settings is not None:
            self.write("vx.ini", settings)
        for name, text in (files or {}).items():
            self.write(name, text)
        self.wait_for_no_window(WINDOW_TITLE)
        self.process = self.wine.start(program, self.folder)
        self.window = self.wait_for_window(WINDOW_TITLE)

    def menu(self, menu_index, item_index):
        """Picks an item of the menu bar by keyboard: Alt enters the bar, Right moves to the
        menu, Down opens it on its first item, further Downs move to the item."""
        self.key("alt")
        self.key(*(["Right"] * menu_index), "Down", *(["Down"] * item_index), "Return")

    def windows_path(self, name):
        """The full path of a file of this run's folder as Wine shows it (drive Z: is /).
        The file dialogs start in the folder used last by the program, which Wine remembers
        in the prefix across runs; a full path does not depend on it."""
        return "Z:" + self.file(name).replace("/", "\\")

    def own_file(self, name):
        """The program keeps its own files in the folder it was started in."""
        return self.file(name)

    def enter_file_name(self, dialog, name):
        """Puts the full path of a file of this run's folder into a file dialog: typed, or,
        when it holds letters outside the keyboard map, set into the name box from outside."""
        path = self.windows_path(name)
        if path.isascii():
            self.type_text(dialog, path)
        else:
            title = xdotool(self.env, "getwindowname", dialog)
            self.session.run_windows_tool("window_probe", "file-name", title,
                                          path.encode().hex())

    def load_game(self, name):
        """File > Load Game, the file's path entered into the Open dialog and Enter."""
        self.menu(FILE_MENU, LOAD_GAME_ITEM)
        dialog = self.wait_for_window("^Open$")
        self.enter_file_name(dialog, name)
        self.key("Return", window=dialog)
        wait_for("the Open dialog to close", WINDOW_TIMEOUT, lambda: self.window_gone(dialog))

    def type_file_name(self, dialog, name):
        """Clicks into the file name box of a file dialog, then types the full path of a file of
        this run's folder. The click gives the box the keyboard back after a click on the main
        window."""
        width, height = self.geometry(dialog)
        self.click(dialog, width - 250, height - 50)
        self.type_text(dialog, self.windows_path(name))

    def cancel_file_dialog(self, dialog):
        """Clicks the Cancel button of a file dialog, at the bottom right. A click on the main
        window meanwhile leaves the dialog without the keyboard, so Escape would not reach it."""
        width, height = self.geometry(dialog)
        self.click(dialog, width - 55, height - 21)
        wait_for("the file dialog to close", WINDOW_TIMEOUT, lambda: self.window_gone(dialog))

    def save_game(self, name):
        """File > Save Game and the file's path entered into the Save dialog; returns the
        dialog."""
        self.menu(FILE_MENU, SAVE_GAME_ITEM)
        dialog = self.wait_for_window("^Save As$")
        self.enter_file_name(dialog, name)
        self.key("Return", window=dialog)
        return dialog

    def status_text(self):
        """The text of the status bar, read by a small program under Wine."""
        return self.session.run_windows_tool("window_probe", "status")

    def ask_to_close(self):
        """As its close box does."""
        self.key("alt+F4")

    def resize_to_least(self, size):
        """Asked through Windows: with no window manager the X window would take a size below
        the program's least one and cut it off."""
        self.session.run_windows_tool("window_probe", "size", *map(str, size))

    def end(self):
        """Ends whatever this run left running: every program of the test's Wine prefix."""
        still_shown = xdotool(self.env, "search", "--onlyvisible", "--name", WINDOW_TITLE)
        if self.process.poll() is None or still_shown:
            self.wine.end_programs()
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


class WineSession(Session):
    """The shared X server and Wine prefix, and the place where a scenario starts its runs."""

    NAME = "windows"
    UNABLE = {"a named pipe": "Windows has no named pipes among a folder's files; how Wine "
                              "opens one is no behaviour of the program"}

    def __init__(self, root, run_folder, build_folder):
        super().__init__(root)
        self.run_folder = os.path.abspath(run_folder)
        self.build_folder = os.path.abspath(build_folder)
        self.program = os.path.join(self.run_folder, "brantic.exe")
        self.bmp = os.path.join(self.run_folder, "bmp")
        # What the program reads from its folder: the board pictures and the opening book.
        self.shared = [os.path.join(self.run_folder, name) for name in ("bmp", "brantic.book")
                       if os.path.exists(os.path.join(self.run_folder, name))]
        self.wine = None
        try:
            self.wine = Wine(os.path.join(root, "prefix"), self.x.display)
        except BaseException:
            self.x.stop()
            raise

    def cli_command(self):
        """The command-line program cross-built beside the game, run under Wine, and its
        environment."""
        return ["wine", os.path.join(self.build_folder, "cli", "brantic-cli.exe")], self.wine.env

    def cli_book_arguments(self):
        """The book beside the cross-built brantic-cli, named as Wine sees it (drive Z: is /):
        started by a Linux path, the program does not find its own folder."""
        book = os.path.join(self.build_folder, "cli", "brantic.book")
        return ["--book", "Z:" + book.replace("/", "\\")]

    def windows_tool(self, name):
        """Cross-builds one of the small Windows programs beside this file (name.c) once per
        session; it runs under the session's Wine."""
        program = os.path.join(self.root, name + ".exe")
        if not os.path.exists(program):
            source = os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".c")
            result = subprocess.run(["x86_64-w64-mingw32-gcc", "-O2", "-o", program, source],
                                    capture_output=True, text=True, timeout=120, check=False)
            if result.returncode != 0:
                raise TestFailure(f"{name}.exe does not build:\n" + result.stderr)
        return program

    def run_windows_tool(self, name, *args):
        """Runs a Windows tool under Wine; its output, or a failure with its message."""
        result = subprocess.run(["wine", self.windows_tool(name), *args], env=self.wine.env,
                                capture_output=True, text=True, timeout=120, check=False)
        if result.returncode != 0:
            raise TestFailure(f"{name} failed: " + result.stderr.strip())
        return result.stdout.strip()

    def start(self, settings=None, files=None, folder_suffix="", help_unavailable=False):
        """A run of the program in a new folder holding bmp/, the opening book and the given
        files; the folder's name ends in folder_suffix. Help is never available: the program
        opens the help page beside itself, which a run's folder lacks."""
        del help_unavailable
        game = WineGame(self, self.program, self.new_folder(folder_suffix), settings, files,
                        self.shared)
        self.games.append(game)
        return game

    def start_in(self, folder, program):
        """A run of the given program in a folder prepared by the scenario."""
        game = WineGame(self, program, folder)
        self.games.append(game)
        return game

    def stop(self):
        self.end_games()
        if self.wine:
            self.wine.stop()
        self.x.stop()
