/*
 * Feeds a table of verbs, addresses and parameters to ShellExecuteA and compares both the returned
 * code and the number of addresses the Browser recorded.
 */
#include "platform/shell.h"

#include <gtest/gtest.h>

#include "about/browser.h"

namespace orbelune {
namespace {

using test::Browser;

TEST(ShellExecuteTest, OpensOnlyWebAddressesWithTheOpenVerb) {
  // An empty verb counts as open, and neither verb nor scheme depends on case. A bare scheme or
  // non-empty parameters are refused.
  const struct {
    const char* verb;
    const char* file;
    const char* parameters;
    std::int32_t result;
  } cases[] = {
      {"open", "https://www.tavlin.example/", "", kShellExecuteDone},
      {"OPEN", "http://www.tavlin.example/a?b=c", "", kShellExecuteDone},
      {"", "HTTPS://www.tavlin.example/", "", kShellExecuteDone},
      {"edit", "https://www.tavlin.example/", "", SE_ERR_NOASSOC},
      {"open", "https://www.tavlin.example/", "--new-window", SE_ERR_FNF},
      {"open", "www.tavlin.example", "", SE_ERR_FNF},
      {"open", "https://", "", SE_ERR_FNF},
      {"open", "file:///etc/passwd", "", SE_ERR_FNF},
      {"open", "mailto:comments@tavlin.example", "", SE_ERR_FNF},
      {"open", "ftp://ftp.tavlin.example/", "", SE_ERR_ACCESSDENIED},
      {"open", "/bin/sh -c reboot", "", SE_ERR_FNF},
  };
  for (const auto& c : cases) {
    Browser browser;
    EXPECT_EQ(ShellExecuteA(0, c.verb, c.file, c.parameters, "", SW_SHOWNORMAL), c.result)
        << c.file;
    // ShellExecute signals success by a value above 32, so the expected code also decides between
    // one opened address and none.
    EXPECT_EQ(browser.opened.size(), c.result > 32 ? 1u : 0u) << c.file;
  }
}

}  // namespace
}  // namespace orbelune
