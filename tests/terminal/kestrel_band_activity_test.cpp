// The logger in a real terminal hearing a real burst of decodes from the
// test sender (its own socket, so the replies come back to it): a period's
// 40 stations coloured in WSJT-X, the best new grid on row 24, and FT
// listing them new grids first.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "harness/wsjtx_datagrams.h"
#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

// No LOG file is among these, so june93 starts as a new log and the QSO typed in the test is its
// only one.
const harness::Files kStation{
    {"NAME.DAT", harness::quoted_lines({"QB5ABC", "", "", "", "FN31", "", "CT"})}};

// Runs the test sender and returns what it printed: its count, then one
// line a reply.
std::string send_and_hear(const std::string& command) {
  // popen runs the command through the shell, which is why the decode arguments carry quotes.
  // pclose waits for the sender to end. When popen fails the pointer is null, the loop is skipped
  // and the result is empty.
  std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
  std::string printed;
  // fgets keeps the newline, so a line longer than the chunk is joined up again piece by piece.
  std::array<char, 4096> chunk;
  while (out && fgets(chunk.data(), chunk.size(), out.get())) printed += chunk.data();
  return printed;
}

// The search resumes one character after each hit, so overlapping matches count too.
size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(KestrelBandActivityTerminal, ABurstOfDecodesIsColouredAndListed) {
  const int port = harness::free_udp_port();
  const std::string where = "127.0.0.1:" + std::to_string(port);
  TmuxRun run(KESTREL_BIN, kStation, {"--wsjtx", where});
  // Q1AW in FN20 on 144 has to be logged before the burst: it makes that call a dupe and FN20 a
  // worked grid in the decodes below.
  ASSERT_EQ(terminal::give_answers(run,
                                   {
                                       {"", false, "Printer being used"},
                                       {"", true, "Do you want to change any of the above"},
                                       {"", true, "Enter Disk Filename"},
                                       {"june93", true, "1 - Real time logging"},
                                       {"1", false, "1 - Start Logging Program"},
                                       {"1", false, "Enter which contest"},
                                       {"2", false, "Band in MHz ="},
                                       {"144", true, "The last 5 QSOs will appear here...."},
                                       {"q1aw", true, "Grid Square ="},
                                       {"fn20", true, "QSO complete"},
                                       {"y", true, "Total QSOs = 1"},
                                   }),
            "");
  // The status puts WSJT-X on 144 MHz, the band of the typed QSO. With it go 3 + 37 decodes, 41
  // datagrams in all.
  std::string command =
      std::string(WSJTX_SEND_BIN) + " " + where + " --replies 1500 status:144174000";
  // One station of each kind: Q1AW is already worked, Q2BB is in a new grid and has the strongest
  // signal, Q3CC is a new call in a worked grid.
  command += " 'decode:CQ Q1AW FN20,-3' 'decode:CQ TEST Q2BB FN42,-1' 'decode:Q1AW Q3CC FN20,-7'";
  // Grids run from EL00 to EL36. The letter starts again at A after 26 calls, but the number keeps
  // each call distinct: 17 gives Q5AR17 in EL17, 26 gives Q5AA26.
  for (int i = 0; i < 37; ++i) {
    const std::string grid =
        "EL" + std::string(1, static_cast<char>('0' + i / 10)) + static_cast<char>('0' + i % 10);
    command += " 'decode:CQ Q5A" + std::string(1, static_cast<char>('A' + i % 26)) +
               std::to_string(i) + " " + grid + ",-20'";
  }
  const std::string heard = send_and_hear(command + " 2>&1");
  EXPECT_NE(heard.find("41 datagrams sent"), std::string::npos) << heard;
  EXPECT_NE(heard.find("highlight Q1AW #D8D8D8 #505050 last"), std::string::npos) << heard;
  EXPECT_NE(heard.find("highlight Q2BB #B00000 #FFFFFF last"), std::string::npos) << heard;
  EXPECT_NE(heard.find("highlight Q3CC #FFC000 #000000 last"), std::string::npos) << heard;
  // One reply for each of the 40 stations.
  EXPECT_EQ(count_of(heard, "highlight "), 40u) << heard;
  ASSERT_TRUE(run.wait_for(" New grid on 144: Q2BB FN42 -1 dB")) << run.screen();
  // The message starts with a blank, so its N stands in column 2, in white on red.
  EXPECT_EQ(run.cell(24, 2), (terminal::PaneCell{"N", 15, 4, false}));

  run.type("ft");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Hit [ Enter ] to Quit")) << run.screen();
  const std::string listing = run.screen();
  EXPECT_NE(listing.find("WSJT-X decodes of the last two periods, best first"), std::string::npos);
  const size_t q2bb = listing.find("Q2BB          FN42   NEW GRID");
  EXPECT_NE(q2bb, std::string::npos) << listing;
  EXPECT_LT(q2bb, listing.find("EL")) << "the strongest new grid first";
  // 38 new grids take two pages and a half; the new call and the dupe follow.
  run.type("x");
  ASSERT_TRUE(run.wait_for("Q5AR17        EL17   NEW GRID")) << run.screen();
  run.type("x");
  // Waiting for text of the last page keeps the screen from being read too early.
  ASSERT_TRUE(run.wait_for("Accept UDP requests")) << run.screen();
  const std::string last = run.screen();
  EXPECT_LT(last.find("Q3CC          FN20   new call"), last.find("Q1AW          FN20   dupe"))
      << last;
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Call sign >")) << run.screen();
  EXPECT_EQ(run.file("JUNE93.DIG"), "<missing>") << "no QSO came from WSJT-X";
}

}  // namespace
