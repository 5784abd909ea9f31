// The logger's command-line options: none listens on WSJT-X's default, the
// others choose another address, a multicast group, no listening or no
// colours sent to WSJT-X, and anything else is one line of error.
#include "command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, OptionsAndTheirErrors) {
  struct Case {
    std::vector<std::string> args;
    bool listen;
    std::string where;  // address:port when listening
    bool help;
    std::string error;
    bool highlights = true;
  };
  const Case cases[] = {
      {{}, true, "127.0.0.1:2237", false, ""},
      {{"--no-wsjtx"}, false, "", false, ""},
      {{"--wsjtx", "224.0.0.1:2237"}, true, "224.0.0.1:2237", false, ""},
      {{"--wsjtx=127.0.0.1:2238"}, true, "127.0.0.1:2238", false, ""},
      {{"--help"}, true, "127.0.0.1:2237", true, ""},
      {{"--no-highlights", "--wsjtx", "127.0.0.1:2238"}, true, "127.0.0.1:2238", false, "", false},
      {{"--wsjtx"}, true, "", false, "--wsjtx needs an address and port"},
      {{"--wsjtx", "localhost:2237"},
       true,
       "",
       false,
       "--wsjtx takes an IPv4 address and a port, such as 127.0.0.1:2237"},
      {{"june93"}, true, "", false, "unknown option june93 (kestrel --help lists the options)"},
  };
  for (const Case& c : cases) {
    const kestrel::CommandLine line = kestrel::parse_command_line(c.args);
    const std::string shown = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(line.error, c.error) << shown;
    if (!c.error.empty()) continue;
    EXPECT_EQ(line.help, c.help) << shown;
    EXPECT_EQ(line.digital.listen, c.listen) << shown;
    EXPECT_EQ(line.digital.highlights, c.highlights) << shown;
    if (c.listen) {
      EXPECT_EQ(line.digital.address + ":" + std::to_string(line.digital.port), c.where) << shown;
    }
  }
  EXPECT_NE(kestrel::help_text().find("--no-wsjtx"), std::string::npos);
  EXPECT_NE(kestrel::help_text().find("--no-highlights"), std::string::npos);
}

}  // namespace
