"""The native runner: the Linux program (brantic on Qt) in the session's X server, each run with
a home and a data folder of its own (HOME, XDG_DATA_HOME), its menus opened with a click on the
menu bar, its file dialogs given full paths, and closed as a window manager's close button does."""

import os
import subprocess

from base import WINDOW_TIMEOUT, TestFailure, read_text, stays_for, wait_for, xdotool
from menus import FILE_MENU, LOAD_GAME_ITEM, SAVE_GAME_ITEM
from program import Game, Session

WINDOW_TITLE = "^Brantic$"

# The File menu's title lies at the left end of the menu bar.
FILE_TITLE = (12, 10)


class NativeGame(Game):
    """One run of the native program in a folder of its own."""

    def __init__(self, session, folder, arguments=(), environment=None):
        data_home = os.path.join(folder, "data")
        # A home of its own too: what Qt keeps there (the file dialogs' history) must not carry
        # from one run into the next.
        env = dict(session.env, HOME=os.path.join(folder, "home"), XDG_DATA_HOME=data_home)
        super().__init__(session, folder, dict(env, **(environment or {})))
        self.data = os.path.join(data_home, "brantic")
        self.wait_for_no_window(WINDOW_TITLE)
        self.log = os.path.join(folder, "brantic.log")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen([session.program, *arguments], cwd=folder,
                                            env=self.env, stdout=log, stderr=subprocess.STDOUT)
        try:
            # A program that ended cannot show its window: no need to wait out the time.
            self.window = wait_for(f"the window {WINDOW_TITLE}", WINDOW_TIMEOUT,
                                   lambda: self.find_window(WINDOW_TITLE)
                                   or self.process.poll() is not None and self.fail_start())
        except TestFailure as failure:
            state = "running" if self.process.poll() is None else f"ended {self.process.returncode}"
            raise TestFailure(f"{failure}; the program is {state}, its output: "
                              + (read_text(self.log) or "")[-2000:]) from None

    def fail_start(self):
        raise TestFailure("the program ended before its window appeared")

    def menu(self, menu_index, item_index):
        """Opens File with a click on its title, moves right to the menu and down to the item.
        A menu opened with a click has no item selected; one reached with Right has its first."""
        self.click(self.window, *FILE_TITLE)
        downs = item_index if menu_index else item_index + 1
        self.key(*(["Right"] * menu_index), *(["Down"] * downs), "Return")

    def own_file(self, name):
        """The program keeps its own files in its data folder."""
        return os.path.join(self.data, name)

    def saved_name(self, name):
        """A name typed without an extension is saved with ".vx"."""
        return name if os.path.splitext(name)[1] else name + ".vx"

    def enter_file_name(self, dialog, name):
        """Types the full path of a file of this run's folder into a file dialog."""
        self.type_text(dialog, self.file(name))

    def question_over(self, dialog):
        """The question is a second window titled like the dialog, and is looked for by that
        title: taken as the first other titled window, it was at times answered too early for
        the next key to reach the main window."""
        title = xdotool(self.env, "getwindowname", dialog)

        def asked():
            shown = xdotool(self.env, "search", "--onlyvisible", "--name", f"^{title}$").split()
            return next((w for w in shown if w != dialog), None)
        return wait_for("the question before the file is replaced", WINDOW_TIMEOUT, asked)

    def accept_file_dialog(self, title, name):
        """Enters the file's path into the file dialog and accepts it; Enter may first take the
        completion that the dialog offers."""
        dialog = self.wait_for_window(title)
        self.enter_file_name(dialog, name)
        for _ in range(3):
            self.key("Return", window=dialog)
            if stays_for(1, lambda: not self.window_gone(dialog)) is False:
                return
        raise TestFailure(f"the dialog {title} does not close")

    def load_game(self, name):
        self.menu(FILE_MENU, LOAD_GAME_ITEM)
        self.accept_file_dialog("^Open$", name)

    def save_game(self, name):
        self.menu(FILE_MENU, SAVE_GAME_ITEM)
        self.accept_file_dialog("^Save As$", name)

    def ask_to_close(self):
        """As a window manager's close button does."""
        subprocess.run([self.session.tool("wm_close"), self.window], env=self.env,
                       timeout=30, check=True)

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


class WindowManager:
    """openbox on the session's display, as a Linux desktop has one; ready once it has set
    its check window on the root."""

    def __init__(self, env):
        self.process = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager", WINDOW_TIMEOUT, lambda: self.running(env))

    def running(self, env):
        if self.process.poll() is not None:
            raise TestFailure("openbox ended at start")
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                capture_output=True, text=True, timeout=30, check=False)
        return "window id" in result.stdout

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)


class NativeSession(Session):
    """The X server with a window manager, and a home and runtime folder of the session's own."""

    NAME = "qt"

    def __init__(self, root, run_folder):
        super().__init__(root)
        self.program = os.path.join(os.path.abspath(run_folder), "brantic")
        self.cli = os.path.join(os.path.abspath(run_folder), os.pardir, "cli", "brantic-cli")
        runtime = os.path.join(root, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, DISPLAY=self.x.display, QT_QPA_PLATFORM="xcb",
                        HOME=os.path.join(root, "home"), XDG_RUNTIME_DIR=runtime)
        try:
            self.wm = WindowManager(self.env)
        except BaseException:
            self.x.stop()
            raise

    def cli_command(self):
        """The command-line program of the same build, and its environment."""
        return [self.cli], self.env

    def cli_book_arguments(self):
        """The command-line program finds the book beside itself."""
        return []

    def start(self, settings=None, files=None, arguments=(), environment=None, pipes=(),
              help_unavailable=False):
        """A run in a new folder holding the given files and named pipes, with the settings in
        its data folder; with help_unavailable, nothing on the system opens a page."""
        folder = self.new_folder()
        os.makedirs(folder)
        if settings is not None:
            files = dict(files or {}, **{"data/brantic/vx.ini": settings})
        if help_unavailable:
            nothing = os.path.join(self.root, "nothing")
            os.makedirs(nothing, exist_ok=True)
            environment = dict(environment or {}, BROWSER="no-such-browser",
                               XDG_DATA_DIRS=nothing, XDG_CONFIG_DIRS=nothing)
        for name, text in (files or {}).items():
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="latin-1", newline="") as f:
                f.write(text)
        for name in pipes:
            os.mkfifo(os.path.join(folder, name))
        game = NativeGame(self, folder, [os.path.join(folder, a) for a in arguments],
                          environment)
        self.games.append(game)
        return game

    def stop(self):
        self.end_games()
        self.wm.stop()
        self.x.stop()
