// The logger's command-line options: none listens on WSJT-X's default, the
// others choose another address, a multicast group, no listening or no
// colours sent to WSJT-X, and anything else is one line of error.
#include "command_line.h"

#include <gtest/gtest.h>

#include "harness/program_run.h"

namespace {

// Each row is parsed on its own and compared with the settings it should give, or with the exact
// error line.
TEST(CommandLine, OptionsAndTheirErrors) {
  struct Case {
    std::vector<std::string> args;
    bool listen;
    std::string where;  // address:port when listening
    bool help;
    std::string error;
    // These defaults let a row name just the first five values unless it is about colours or the
    // multicast interface.
    bool highlights = true;
    std::string interface = "127.0.0.1";  // where a multicast group is joined
  };
  const Case cases[] = {
      {{}, true, "127.0.0.1:2237", false, ""},
      {{"--no-wsjtx"}, false, "", false, ""},
      {{"--wsjtx", "224.0.0.1:2237"}, true, "224.0.0.1:2237", false, ""},
      {{"--wsjtx=127.0.0.1:2238"}, true, "127.0.0.1:2238", false, ""},
      {{"--wsjtx", "224.0.0.1:2237", "--wsjtx-interface", "127.0.0.2"},
       true,
       "224.0.0.1:2237",
       false,
       "",
       true,
       "127.0.0.2"},
      {{"--wsjtx-interface", "lo"},
       true,
       "",
       false,
       "--wsjtx-interface takes an IPv4 address, such as 192.168.1.10"},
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
    // After an expected error the settings are not compared, so the other values in those rows are
    // mere filler.
    if (!c.error.empty()) continue;
    EXPECT_EQ(line.help, c.help) << shown;
    EXPECT_EQ(line.digital.listen, c.listen) << shown;
    EXPECT_EQ(line.digital.highlights, c.highlights) << shown;
    EXPECT_EQ(line.digital.interface, c.interface) << shown;
    // Without listening the address has no meaning to the test, and `where` is left empty.
    if (c.listen) {
      EXPECT_EQ(line.digital.address + ":" + std::to_string(line.digital.port), c.where) << shown;
    }
  }
  EXPECT_NE(kestrel::help_text().find("--no-wsjtx"), std::string::npos);
  EXPECT_NE(kestrel::help_text().find("--no-highlights"), std::string::npos);
}

// Covers the rig address, tuning by the program and transverters, given one by one or in a file.
// Rows with tuning or a transverter but no --rig must be refused.
TEST(CommandLine, TheRigsOptions) {
  harness::TempDir dir;
  // A comment and a blank line stand between the entries, and two transverters are expected from
  // the file. An entry reads band=IF range:offset: 28-30 plus 404 gives 432-434, and 144-146 plus
  // 1152 gives 1296-1298.
  dir.write("XVERTERS", "# the shack\n432=28-30:404\n\n1296=144-146:1152\n");
  dir.write("BADXV", "432=28-30:404\n903=28-30:404\n");
  const std::string file = dir.path() + "/XVERTERS", bad = dir.path() + "/BADXV";
  struct Case {
    std::vector<std::string> args;
    std::string where;  // address:port of the rig, "" for none
    bool qsy;
    // Counts transverters from both sources, the option itself and the file.
    size_t transverters;
    std::string error;
  };
  const Case cases[] = {
      {{}, "", false, 0, ""},
      {{"--rig"}, "127.0.0.1:4532", false, 0, ""},
      {{"--rig", "--rig-qsy"}, "127.0.0.1:4532", true, 0, ""},
      {{"--rig", "127.0.0.1:4600", "--no-wsjtx"}, "127.0.0.1:4600", false, 0, ""},
      {{"--rig=127.0.0.1:4601"}, "127.0.0.1:4601", false, 0, ""},
      {{"--rig", "--transverter", "432=28-30:404", "--transverter=1296=144-146:1152"},
       "127.0.0.1:4532",
       false,
       2,
       ""},
      {{"--rig", "--transverters", file}, "127.0.0.1:4532", false, 2, ""},
      {{"--rig", "rigs:4532"},
       "",
       false,
       0,
       "--rig takes an IPv4 address and a port, such as 127.0.0.1:4532"},
      {{"--rig", "--transverter", "432=28-30:44"},
       "",
       false,
       0,
       "--transverter: \"432=28-30:44\" does not put the IF range on the 432 band"},
      {{"--rig", "--transverter", "432=28-30:404", "--transverter", "432=50-54:382"},
       "",
       false,
       0,
       "--transverter: a second transverter for the 432 band"},
      {{"--rig", "--transverters", bad},
       "",
       false,
       0,
       "--transverters: " + bad +
           ": line 2: \"903=28-30:404\" does not put the IF range on the 903 band"},
      {{"--rig", "--transverters", dir.path() + "/NONE"},
       "",
       false,
       0,
       "--transverters: " + dir.path() + "/NONE cannot be read"},
      {{"--rig-qsy"}, "", false, 0, "--rig-qsy and the transverters need --rig"},
      {{"--transverter", "432=28-30:404"},
       "",
       false,
       0,
       "--rig-qsy and the transverters need --rig"},
  };
  for (const Case& c : cases) {
    const kestrel::CommandLine line = kestrel::parse_command_line(c.args);
    // The last argument labels a failure here, since nearly every row begins with --rig.
    const std::string shown = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(line.error, c.error) << shown;
    if (!c.error.empty()) continue;
    // An empty `where` stands for no rig in use, so one column gives both the switch and the
    // address.
    EXPECT_EQ(line.rig.use, !c.where.empty()) << shown;
    if (line.rig.use) {
      EXPECT_EQ(line.rig.address + ":" + std::to_string(line.rig.port), c.where) << shown;
    }
    EXPECT_EQ(line.rig.qsy, c.qsy) << shown;
    EXPECT_EQ(line.rig.transverters.size(), c.transverters) << shown;
  }
  // Checks that the help names each rig option together with the form of its value.
  for (const char* option :
       {"--rig [ADDRESS:PORT]", "--rig-qsy", "--transverter BAND=", "--transverters FILE"})
    EXPECT_NE(kestrel::help_text().find(option), std::string::npos) << option;
}

}  // namespace
