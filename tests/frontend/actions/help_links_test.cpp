// A failure to open a page that the shell learns of only after open_document has returned.
#include "frontend/actions/help_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frontend/game_flow_fixture.h"

namespace brantic::core {
namespace {

// Serves both as the immediate answer and as the late report, so that the two boxes can be
// compared.
constexpr DocumentOpening NO_VIEWER{DocumentResult::no_viewer, 31};

class LateOpenFailure : public GameFlowTest {};

TEST_F(LateOpenFailure, GivesTheBoxOfAFailureReportedAtOnce) {
  state.folders.pages = "/opt/brantic/";
  start();
  for (const int help : {CMD_HELP, CMD_TUTORIAL, CMD_HOMEPAGE}) {
    platform.document_opening = NO_VIEWER;
    command(help);
    const std::vector<Message> at_once = platform.messages;
    // Without this check, two empty lists would compare equal and the test would pass with no box
    // at all.
    ASSERT_EQ(at_once.size(), 1u);
    platform.messages.clear();
    // The late report names the document just tried, which the fake platform records even when
    // opening fails.
    report_open_failure(state, platform, platform.documents.back(), NO_VIEWER);
    EXPECT_EQ(platform.messages, at_once) << help;
    platform.messages.clear();
  }
}

TEST_F(LateOpenFailure, OfADocumentThatIsNoPageSaysNothing) {
  state.folders.pages = "/opt/brantic/";
  start();
  // The path lies outside the pages folder, so the failure belongs to none of the help commands.
  report_open_failure(state, platform, "/opt/other/help.htm", NO_VIEWER);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace brantic::core
