/*
 * Checks that command_of takes the command from the low word of a message parameter, and that
 * document_opening sorts a numeric code into a DocumentResult and keeps the number, once for each
 * OpeningCase listed at the end.
 */
#include "frontend/win32/shell_codes.h"

#include <gtest/gtest.h>

namespace brantic::win32 {
namespace {

using core::DocumentResult;

TEST(ShellCodes, OnlyTheLowWordOfACommandMessageCounts) {
  // A key sends its command with 1 in the high word.
  EXPECT_EQ(command_of(MAKEWPARAM(CMD_MASTER, 1)), CMD_MASTER);
  // The same high word of 1, set by hand instead of by the macro.
  EXPECT_EQ(command_of(0x10000 | CMD_MASTER), CMD_MASTER);
}

struct OpeningCase {
  INT_PTR code;
  DocumentResult result;
};

class ShellExecuteCodes : public testing::TestWithParam<OpeningCase> {};

TEST_P(ShellExecuteCodes, AboveThirtyOneOpenedElseTheErrorNumberIsKept) {
  const core::DocumentOpening opening = document_opening(GetParam().code);
  EXPECT_EQ(opening.result, GetParam().result);
  EXPECT_EQ(opening.error_code, GetParam().code);
}

// 31 and 32 lie on either side of the limit for success; 0 and 5 are errors without a result of
// their own.
INSTANTIATE_TEST_SUITE_P(Codes, ShellExecuteCodes,
                         testing::Values(OpeningCase{42, DocumentResult::opened},
                                         OpeningCase{32, DocumentResult::opened},
                                         OpeningCase{2, DocumentResult::not_found},
                                         OpeningCase{31, DocumentResult::no_viewer},
                                         OpeningCase{0, DocumentResult::failed},
                                         OpeningCase{5, DocumentResult::failed}));

}  // namespace
}  // namespace brantic::win32
