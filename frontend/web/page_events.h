// What the page and the engine worker hand to the window thread: commands, clicks, drops, the
// page's answers to dialogs and the engine's results, in the order they came.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace brantic::web {

// The kinds the page posts through web_post_event; the numbers are shared with page.js.
enum class EventKind {
  command = 1,          // a: command id
  click = 2,            // a: x on the board, b: the board's width
  drop = 3,             // text: the dropped file's name in the current folder
  reply = 4,            // a: answer code, text: a chosen file's name, if any
  engine_result = 5,    // a: column, b: turn (posted by the engine worker)
  open_moves = 6,       // text: a record's digits 1..7, a: how many to show, b: refuse quietly
  restore_options = 7,  // a: two players, b: Randomize, as the page kept them
  review_step = 8,      // a: the moves to show, a row of the review panel chosen
  analysis_news = 9,    // news in the analysis mailbox (posted by the analysis worker)
};

struct PageEvent {
  EventKind kind;
  int a = 0;
  int b = 0;
  std::optional<std::string> text;
};

class EventQueue {
 public:
  void push(PageEvent event);
  // The oldest event, waiting for one as long as it takes.
  PageEvent pop();
  // The oldest event, or nothing once the deadline has passed.
  std::optional<PageEvent> pop_until(std::chrono::steady_clock::time_point deadline);
  // Waits for the oldest reply and takes it out, leaving every other event queued.
  PageEvent take_reply();

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<PageEvent> events_;
};

// The queue the page's calls land in.
EventQueue& page_events();

}  // namespace brantic::web
