// --help of the editors, as the logger has it: the help text and status 0
// without the program starting (standard input here is no terminal, which
// a started program would refuse), and one line and status 2 for anything
// else.
#include <gtest/gtest.h>

#include "terminal/tmux_run.h"

namespace {

TEST(HelpOption, EditorsTellWhatTheyDoWithoutStarting) {
  struct Case {
    const char* binary;
    const char* program;
    const char* keeps;
  };
  for (const Case& c :
       {Case{HEADINGS_BIN, "headings", "BEAM.DAT"}, Case{RIGROLL_BIN, "rigroll", "EQUIP.DAT"}}) {
    std::string out, err;
    for (const char* help : {"--help", "-h"}) {
      EXPECT_EQ(terminal::run_without_terminal({c.binary, help}, out, err), 0) << c.program;
      EXPECT_EQ(out.rfind(std::string("Usage: ") + c.program + "\n", 0), 0u) << out;
      EXPECT_NE(out.find(c.keeps), std::string::npos) << out;
      EXPECT_NE(out.find("  --help  this text\n"), std::string::npos) << out;
      EXPECT_EQ(err, "");
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--colour"}, {"BEAM.DAT"}, {"--help", "x"}}) {
      std::vector<std::string> command{c.binary};
      command.insert(command.end(), args.begin(), args.end());
      const std::string unknown = args.size() == 1 ? args[0] : args[1];
      EXPECT_EQ(terminal::run_without_terminal(command, out, err), 2) << c.program;
      EXPECT_EQ(err, std::string(c.program) + ": unknown option " + unknown + " (" + c.program +
                         " --help tells what it does)\n");
      EXPECT_EQ(out, "");
    }
    EXPECT_EQ(terminal::run_without_terminal({c.binary}, out, err), 1) << "started: no terminal";
    EXPECT_EQ(err, std::string(c.program) + ": standard input is not a terminal\n");
  }
}

}  // namespace
