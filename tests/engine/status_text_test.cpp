// The status text: whole lines only, for a reader on another thread.
#include "engine/status_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace brantic {
namespace {

void collect(const char* line, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(line);
}

TEST(StatusText, StartsEmptyAndHoldsTheLastLine) {
  StatusText status;
  EXPECT_EQ(status_read(status), "");
  status_publish(status, "calling findmove");
  status_publish(status, "forced move");
  EXPECT_EQ(status_read(status), "forced move");
}

TEST(StatusText, LongLinesAreCutTo255Characters) {
  StatusText status;
  const std::string long_line(400, 'x');
  status_publish(status, long_line.c_str());
  EXPECT_EQ(status_read(status), std::string(255, 'x'));
}

TEST(StatusText, TheListenerSeesEveryLine) {
  StatusText status;
  std::vector<std::string> seen;
  status_listen(status, collect, &seen);
  status_publish(status, "depth 1: ?  ?  ?  ?  ?  ?  ? ");
  status_publish(status, "done: =  =  =  =  =  =  = ");
  status_listen(status, nullptr, nullptr);
  status_publish(status, "calling findmove");
  EXPECT_EQ(seen, (std::vector<std::string>{"depth 1: ?  ?  ?  ?  ?  ?  ? ",
                                            "done: =  =  =  =  =  =  = "}));
}

// Run under ThreadSanitizer by scripts/stages/30-tsan.sh: a reader thread polls the text while
// the writer publishes lines of different lengths; the reader must only ever see whole lines.
TEST(StatusTextThreads, ReaderSeesOnlyWholeLines) {
  StatusText status;
  std::vector<std::string> lines;
  for (int i = 0; i < 8; ++i)
    lines.push_back("depth " + std::to_string(i) + " " + std::string(20 * i, 'a' + i) + " end");
  std::atomic<bool> done{false};
  std::atomic<int> reads{0};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!done.load()) {
      const std::string text = status_read(status);
      if (!text.empty() && std::find(lines.begin(), lines.end(), text) == lines.end()) ++torn;
      ++reads;
    }
  });
  // Keep writing until the reader has had its share, however the threads are scheduled.
  for (int round = 0; round < 20000 || reads.load() < 100; ++round)
    status_publish(status, lines[round % lines.size()].c_str());
  done.store(true);
  reader.join();
  EXPECT_EQ(torn.load(), 0);
  EXPECT_GT(reads.load(), 0);
}

TEST(StatusTextThreads, ListenerAndReaderTogether) {
  StatusText status;
  std::vector<std::string> seen;
  status_listen(status, collect, &seen);
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done.load()) (void)status_read(status);
  });
  std::thread writer([&] {
    for (int i = 0; i < 1000; ++i) status_publish(status, ("line " + std::to_string(i)).c_str());
  });
  writer.join();
  done.store(true);
  reader.join();
  ASSERT_EQ(seen.size(), 1000u);
  EXPECT_EQ(seen.back(), "line 999");
}

}  // namespace
}  // namespace brantic
