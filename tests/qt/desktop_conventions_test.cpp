// What a Linux player expects of the native shell, against Qt's offscreen platform: the keys
// with modifiers, the menu mnemonics, the About box's ways out, the file dialogs' filters and
// extension, and radio items for the levels and evaluations.
#include <QActionGroup>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "frontend/qt/about_box.h"
#include "frontend/qt/main_window.h"
#include "frontend/qt/menu_entries.h"
#include "frontend/window/about_text.h"
#include "frontend/window/command_ids.h"
#include "frontend/window/menus.h"
#include "tests/qt/recording_window.h"
#include "tests/qt/test_helpers.h"

namespace brantic::qt {

class DesktopConventionsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> data_;
  std::unique_ptr<RecordingWindow> window_;

  // An active window on the scratch data folder, its start-up commands already run.
  RecordingWindow& start(bool forward) {
    // Tests that look at a command's effect, such as a saved file, pass true for forward; those
    // that only read the recorded commands or the menus pass false.
    window_ = std::make_unique<RecordingWindow>(
        core::ProgramFolders{data_->path().toStdString(), "", ""}, forward);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    // QVERIFY returns without a value on failure, which a function returning a reference cannot
    // do, so a window that stays inactive ends the program.
    if (!QTest::qWaitForWindowActive(window_.get())) qFatal("the window does not become active");
    // Tests compare the whole list of commands, so those recorded during start-up must not remain
    // in it.
    window_->commands.clear();
    return *window_;
  }

  // The name filters of the file dialog the command opens; the dialog is cancelled.
  QStringList filters_of(int command) {
    QStringList filters;
    // Set up before the trigger, because the dialog holds trigger() until it closes. A box that is
    // no file dialog is closed as well, leaving the list empty instead of the test hanging.
    when_modal([&](QWidget* box) {
      auto* dialog = qobject_cast<QFileDialog*>(box);
      if (dialog) filters = dialog->nameFilters();
      box->close();
    });
    window_->menu_action(command)->trigger();
    return filters;
  }

 private slots:
  void init() {
    data_ = std::make_unique<QTemporaryDir>();
    QVERIFY(data_->isValid());
  }
  void cleanup() {
    // The window goes first, while its data folder still exists; resetting data_ deletes that
    // folder.
    window_.reset();
    data_.reset();
  }

  // The Linux keys of the core's table that carry a command.
  void keysWithModifiersReachTheirCommandsAndAreShownInTheMenus_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("command");
    int rows = 0;
    for (const core::KeyBinding& binding : core::KEYS) {
      // Ctrl+Q and F10 act on the window itself and have tests of their own below.
      if (binding.set != core::KeySet::linux_extra || binding.command <= 0) continue;
      const QKeyCombination key = qt_key(binding);
      QTest::newRow(qPrintable(QKeySequence(key).toString())) << key << binding.command;
      ++rows;
    }
    // Guards against a filter or table change that silently drops rows; a Linux key added with a
    // command needs this number raised.
    QCOMPARE(rows, 4);
  }
  void keysWithModifiersReachTheirCommandsAndAreShownInTheMenus() {
    QFETCH(QKeyCombination, key);
    QFETCH(int, command);
    RecordingWindow& window = start(false);
    QTest::keyClick(window.board(), key.key(), key.keyboardModifiers());
    // Comparing the whole list also shows that the command arrives once and that no other comes
    // with it.
    QCOMPARE(window.commands, std::vector<int>{command});
    QCOMPARE(window.menu_action(command)->shortcut(), QKeySequence(key));
  }

  // The two keys differ: Q alone only sends CMD_QUIT and here leaves the window visible, while
  // Ctrl+Q closes it and the settings are written. The first number in the file is the level, so
  // "2 1 0" holds the Expert chosen in between.
  void ctrlQClosesTheWindowAndWritesTheSettingsWhileQStillQuits() {
    RecordingWindow& window = start(true);
    QTest::keyClick(window.board(), Qt::Key_Q);
    QCOMPARE(window.commands, std::vector<int>{CMD_QUIT});
    QVERIFY(window.isVisible());
    window.menu_action(CMD_EXPERT)->trigger();
    QTest::keyClick(window.board(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
    QCOMPARE(read_file(data_->filePath("vx.ini")), std::string("2 1 0"));
    // No item claims the close key, whose action no item has.
    const QString close_key = QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText);
    // Both text and shortcut are checked, since an item can show a key in its text without having
    // it as its shortcut.
    for (QAction* action : window.findChildren<QAction*>()) {
      QVERIFY2(!action->text().contains(close_key), qPrintable(action->text()));
      QVERIFY(action->shortcut() != QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    clear_application_exit();
  }

  // Every title of the core's menu bar, opened with Alt and its first letter.
  void altAndATitlesLetterOpenItsMenu_data() {
    QTest::addColumn<Qt::Key>("letter");
    QTest::addColumn<QString>("title");
    int rows = 0;
    for (const core::MenuItem& item : core::MENU) {
      // Level 0 holds the titles of the menu bar; deeper items sit inside the popups.
      if (item.level != 0) continue;
      const QString label(item.label);
      // Qt numbers its letter keys in alphabetical order from Key_A: for a title beginning with G,
      // 'G' - 'A' is 6 and Key_A + 6 is Key_G. This holds only for titles that begin with A to Z.
      const auto letter =
          static_cast<Qt::Key>(Qt::Key_A + (label.front().toUpper().unicode() - 'A'));
      // The expected title carries '&' before its first letter, which is how Qt marks the letter
      // that Alt opens.
      QTest::newRow(qPrintable("Alt+" + label.left(1))) << letter << '&' + label;
      ++rows;
    }
    QCOMPARE(rows, 4);
  }
  void altAndATitlesLetterOpenItsMenu() {
    QFETCH(Qt::Key, letter);
    QFETCH(QString, title);
    RecordingWindow& window = start(false);
    QTest::keyClick(window.board(), letter, Qt::AltModifier);
    // A menu opened from the bar does not block, so it can be read straight after the key. It is
    // closed again so that no popup stays open to take the next row's keys.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->title(), title);
    menu->close();
    // A bare letter such as Q can be a command, so Alt with a letter must open the menu without
    // sending one.
    QVERIFY(window.commands.empty());
  }

  void f10OpensTheFirstMenu() {
    RecordingWindow& window = start(false);
    QTest::keyClick(window.board(), Qt::Key_F10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->title(), '&' + QString(core::MENU.front().label));
    // The bar must also have its first title active, not merely show a popup with the right name.
    QCOMPARE(window.menuBar()->activeAction(), window.menuBar()->actions().first());
    menu->close();
  }

  void theAboutBoxClosesWithEscapeAndItsCloseButton_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close button") << false;
  }
  void theAboutBoxClosesWithEscapeAndItsCloseButton() {
    QFETCH(bool, escape);
    RecordingWindow& window = start(true);
    QString title;
    Qt::WindowFlags flags;
    // Title and flags are copied while the box is open, since it need not exist any more once
    // trigger() returns.
    when_modal([&](QWidget* box) {
      title = box->windowTitle();
      flags = box->windowFlags();
      // The window manager's close button asks the window to close, as close() does.
      escape ? QTest::keyClick(box, Qt::Key_Escape) : void(box->close());
    });
    window.menu_action(CMD_ABOUT)->trigger();
    QCOMPARE(title, QString("About Brantic"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // This hint turns off Qt's default title bar buttons, so that the hints set explicitly decide
    // which ones are asked for.
    QVERIFY(flags & Qt::CustomizeWindowHint);
  }

  // What is wrong with the opening book follows the notice; nothing follows it otherwise.
  void theAboutBoxNamesARefusedBook() {
    const std::string note =
        "The opening book could not be read (checksum mismatch): analysis of the opening is slow.";
    for (const std::string& given : {std::string(), note}) {
      AboutBox box(nullptr, given);
      QStringList texts;
      for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << label->text();
      QCOMPARE(texts, QStringList{QString::fromStdString(core::about_text("Brantic", given))});
      QCOMPARE(texts.front().endsWith(QString::fromStdString("\n\n" + note)), !given.empty());
    }
  }

  void atTheLeastSizeTheStatusBarLeavesTheBoardWhole() {
    RecordingWindow& window = start(true);
    // Asks for far less than the window allows, so Qt holds it at its minimum size; the events are
    // then processed so that the layout has settled before positions are read.
    window.resize(1, 1);
    QCoreApplication::processEvents();
    const QRect board = window.board()->geometry();
    QVERIFY(board.height() >= BOARD_MIN_HEIGHT);
    // QRect::bottom() is the last row inside the rectangle: a board with top 20 and height 300
    // ends at 319, and a status bar starting at 320 just passes.
    QVERIFY2(board.bottom() < window.statusBar()->geometry().top(),
             qPrintable(QString("board %1, status bar at %2")
                            .arg(board.bottom())
                            .arg(window.statusBar()->geometry().top())));
  }

  void theStartSizeFitsTheScreen() {
    RecordingWindow& window = start(true);
    const QSize screen = window.screen()->availableGeometry().size();
    QVERIFY(window.width() <= screen.width() && window.height() <= screen.height());
    // Keeps the window from fitting merely by being tiny: the board must still take at least half
    // of the available height.
    QVERIFY(window.board()->height() >= screen.height() / 2);
  }

  void bothFileDialogsOfferGamesAndAllFiles() {
    start(true);
    const QStringList expected = {"Brantic games (*.vx)", "All files (*)"};
    QCOMPARE(filters_of(CMD_LOAD_GAME), expected);
    QCOMPARE(filters_of(CMD_SAVE_GAME), expected);
  }

  void saveAddsTheExtensionToANameWithout_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "game"
                                  << "game.vx";
    QTest::newRow("the extension") << "game.vx"
                                   << "game.vx";
    QTest::newRow("another extension") << "game.txt"
                                       << "game.txt";
  }
  void saveAddsTheExtensionToANameWithout() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    RecordingWindow& window = start(true);
    when_modal([&](QWidget* box) {
      // "fileNameEdit" is the name field in Qt's own file dialog, so this needs that dialog and
      // not a native one. The full path puts the file in the scratch folder.
      box->findChild<QLineEdit*>("fileNameEdit")->setText(data_->filePath(typed));
      qobject_cast<QDialog*>(box)->accept();
    });
    window.menu_action(CMD_SAVE_GAME)->trigger();
    QVERIFY(QFileInfo::exists(data_->filePath(written)));
    // The listing must hold exactly one file: typing "game" must give "game.vx" and leave no plain
    // "game" beside it.
    QCOMPARE(QDir(data_->path()).entryList({"game*"}), QStringList{written});
  }

  void levelsAndEvaluationsAreRadioItemsWhateverTheSettingsHeld_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("evaluation");
    QTest::newRow("Search Win, Dumb") << "6 1 2" << CMD_SEARCH_WIN << CMD_EVAL_DUMB;
    // Settings that match no level or evaluation expect 0, meaning that no item of either group is
    // checked.
    QTest::newRow("levels out of range") << "9 1 7" << 0 << 0;
    QTest::newRow("negative") << "-1 1 -1" << 0 << 0;
  }
  void levelsAndEvaluationsAreRadioItemsWhateverTheSettingsHeld() {
    QFETCH(QString, settings);
    QFETCH(int, level);
    QFETCH(int, evaluation);
    // Written before start(), since the window takes its settings from the file as it starts.
    write_file(data_->filePath("vx.ini"), settings.toStdString());
    RecordingWindow& window = start(true);
    const std::vector<std::vector<int>> groups = {
        {LEVEL_COMMANDS.begin(), LEVEL_COMMANDS.end()},
        {EVALUATION_COMMANDS.begin(), EVALUATION_COMMANDS.end()}};
    for (const std::vector<int>& group : groups) {
      // The first item's group is the reference; the others must share that same object, because
      // exclusive checking works only within one group.
      const QActionGroup* shared = window.menu_action(group.front())->actionGroup();
      QVERIFY(shared && shared->isExclusive());
      for (int command : group) {
        const QAction* item = window.menu_action(command);
        QVERIFY2(item->isCheckable(), qPrintable(item->text()));
        QCOMPARE(item->actionGroup(), shared);
        QCOMPARE(item->isChecked(), command == level || command == evaluation);
      }
    }
    // A click on the checked level keeps its mark, as the core decides.
    window.menu_action(CMD_EXPERT)->trigger();
    // The first trigger checks Expert, so this second one acts on an item already checked, which a
    // plain toggle would uncheck.
    window.menu_action(CMD_EXPERT)->trigger();
    QVERIFY(window.menu_action(CMD_EXPERT)->isChecked());
    // The group keeps its own record of the checked item, which must agree with the item's mark.
    QCOMPARE(window.menu_action(CMD_EXPERT)->actionGroup()->checkedAction(),
             window.menu_action(CMD_EXPERT));
  }
};

}  // namespace brantic::qt

// Supplies a main() that creates the application object widgets need and runs the private slots; a
// slot ending in _data supplies the rows for the test it is named after.
QTEST_MAIN(brantic::qt::DesktopConventionsTest)
#include "desktop_conventions_test.moc"
