/*
 * Carries events from the page's main thread to the program's own thread. web_post_event packs the
 * page's values into a PageEvent and pushes it on the one shared queue, where the pop methods wait
 * for the oldest event and take_reply waits for a reply. A single mutex guards the list.
 */
#include "frontend/web/page_events.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>

namespace brantic::web {

void EventQueue::push(PageEvent event) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
  }
  // This wakes one waiting thread, so the queue counts on a single thread taking events.
  ready_.notify_one();
}

PageEvent EventQueue::pop() {
  std::unique_lock<std::mutex> lock(mutex_);
  ready_.wait(lock, [this] { return !events_.empty(); });
  PageEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

std::optional<PageEvent> EventQueue::pop_until(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The list is checked before the clock, so an event already queued is returned even when the
  // deadline has passed.
  if (!ready_.wait_until(lock, deadline, [this] { return !events_.empty(); })) return std::nullopt;
  PageEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

PageEvent EventQueue::take_reply() {
  const auto is_reply = [](const PageEvent& event) { return event.kind == EventKind::reply; };
  std::unique_lock<std::mutex> lock(mutex_);
  ready_.wait(lock, [&] { return std::any_of(events_.begin(), events_.end(), is_reply); });
  // Other events keep their place: from A, reply, B this takes the reply and leaves A, B for pop.
  const auto found = std::find_if(events_.begin(), events_.end(), is_reply);
  PageEvent event = std::move(*found);
  events_.erase(found);
  return event;
}

EventQueue& page_events() {
  static EventQueue queue;
  return queue;
}

}  // namespace brantic::web

// The page's main thread posts here; text, when not null, was allocated by the page and is
// freed here.
extern "C" EMSCRIPTEN_KEEPALIVE void web_post_event(int kind, int a, int b, char* text) {
  using namespace brantic::web;
  PageEvent event{static_cast<EventKind>(kind), a, b, std::nullopt};
  if (text) {
    event.text = std::string(text);
    std::free(text);
  }
  page_events().push(std::move(event));
}
