// What became of a request to open a help page or the homepage, in every shell.
#pragma once

namespace brantic::core {

enum class DocumentResult { opened, not_found, no_viewer, failed };

struct DocumentOpening {
  DocumentResult result;
  int error_code;  // the system's number for the failure, shown in the error message
};

// The numbers the error message gives where the system gives none: the Windows program's
// (ERROR_FILE_NOT_FOUND, SE_ERR_NOASSOC), so that every program says the same.
constexpr int DOCUMENT_NOT_FOUND_CODE = 2;
constexpr int NO_VIEWER_CODE = 31;

// The opening of a result, with the number the Windows program gives for it; any failure other
// than a missing page counts as having no viewer.
constexpr DocumentOpening document_opening(DocumentResult result) {
  switch (result) {
    case DocumentResult::opened:
      return {result, 0};
    case DocumentResult::not_found:
      return {result, DOCUMENT_NOT_FOUND_CODE};
    default:
      return {DocumentResult::no_viewer, NO_VIEWER_CODE};
  }
}

static_assert(document_opening(DocumentResult::opened).result == DocumentResult::opened);
static_assert(document_opening(DocumentResult::not_found).error_code == 2);
static_assert(document_opening(DocumentResult::no_viewer).error_code == 31);
// Any other failure reads as having no viewer, the one the other programs can tell.
static_assert(document_opening(DocumentResult::failed).result == DocumentResult::no_viewer);

}  // namespace brantic::core
