#include "frontend/engine_link/book_note.h"

#include "engine/solver/opening_book.h"

namespace brantic::core {

std::string book_refusal_note(const std::string& book_path) {
  if (book_path.empty()) return "";
  const solver::BookLoad check = solver::check_opening_book(book_path);
  if (check.status != solver::BookStatus::refused) return "";
  return "The opening book could not be read (" + check.reason +
         "): analysis of the opening is slow.";
}

}  // namespace brantic::core
