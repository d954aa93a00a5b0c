// The engine's turn in the native shell: the search runs on the worker thread and its reply is
// applied on the window thread through a queued call; a cancelled turn's reply changes nothing.
// A googletest suite rather than QTest, whose watchdog thread ThreadSanitizer cannot see into;
// the window is not shown, so that no painting starts Qt's image threads either.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "frontend/window/command_ids.h"
#include "tests/qt/recording_window.h"

namespace brantic::qt {
namespace {

// Runs the window thread's events until done holds; false if it does not within a minute.
bool events_until(const std::function<bool()>& done) {
  constexpr int LIMIT_MS = 60000;
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > LIMIT_MS) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

class EngineReply : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    window_ = std::make_unique<RecordingWindow>(
        core::ProgramFolders{data_.path().toStdString(), "", ""}, true);
    QCoreApplication::processEvents();
  }
  // The window ends as the program ends it, closed first: its engine and analysis workers are
  // joined before any part of it goes, so that a late reply never meets a half-destroyed window.
  void TearDown() override { window_->close(); }

  QTemporaryDir data_;
  std::unique_ptr<RecordingWindow> window_;
};

TEST_F(EngineReply, SearchRunsOnTheWorkerAndItsReplyOnTheWindowThread) {
  std::atomic<bool> searched_off_window_thread = false;
  const std::thread::id window_thread = std::this_thread::get_id();
  window_->state().move_finder = [&](const core::EngineRequest&, StatusText& status,
                                     const std::atomic<int>&) {
    searched_off_window_thread = std::this_thread::get_id() != window_thread;
    status_publish(status, "searching");
    return 2;
  };
  window_->run_command(CMD_PLAY);
  ASSERT_TRUE(events_until([&] { return window_->results == 1; }));
  EXPECT_TRUE(searched_off_window_thread);
  EXPECT_TRUE(window_->result_on_window_thread);
  EXPECT_EQ(window_->state().grid.cells[2 * ROWS], 1);
  EXPECT_TRUE(events_until([&] { return window_->status_label()->text() == "searching"; }));
}

TEST_F(EngineReply, ReplyOfACancelledTurnChangesNothing) {
  std::atomic<bool> searching = false;
  window_->state().move_finder = [&](const core::EngineRequest&, StatusText&,
                                     const std::atomic<int>& abort) {
    searching = true;
    while (!abort) std::this_thread::yield();
    return 3;
  };
  window_->run_command(CMD_PLAY);
  ASSERT_TRUE(events_until([&] { return searching.load(); }));
  window_->run_command(CMD_NEW_GAME);
  QCoreApplication::processEvents();
  EXPECT_EQ(window_->state().grid.heights, (std::array<int, COLUMNS>{}));
  EXPECT_EQ(window_->state().thinking.load(), 0);
}

TEST_F(EngineReply, ClosingDuringASearchStopsItAndWritesTheSettings) {
  window_->state().move_finder = [](const core::EngineRequest&, StatusText&,
                                    const std::atomic<int>& abort) {
    while (!abort) std::this_thread::yield();
    return 1;
  };
  window_->run_command(CMD_PLAY);
  window_->close();
  EXPECT_TRUE(QFile::exists(data_.filePath("vx.ini")));
}

}  // namespace
}  // namespace brantic::qt

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
