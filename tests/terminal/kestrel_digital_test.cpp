// The logger in a real terminal taking QSOs from a stand-in for WSJT-X over
// UDP while the operator has "Q9" typed at the call-sign prompt: a new grid
// on 144, a QSO on 50.313 MHz, a duplicate, a rover, one without a grid
// and the type 5 and 12 pair of one QSO; then "Q9" goes on to a typed QSO.
// And a port already in use, told on the logging screen and taken once the
// other program lets it go; a QSO sent while the first start-up screen is
// up is logged at the first prompt. And a burst of decodes coloured back in
// WSJT-X and listed by FT.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <regex>
#include <thread>

#include "datagrams.h"
#include "digital/journal.h"
#include "harness/wsjtx_datagrams.h"
#include "terminal/tmux_run.h"

namespace {

using harness::wsjtx_qso;
using harness::WsjtxQso;
using kestrel::DigitalOutcome;
using terminal::TmuxRun;

const harness::Files kStation{
    {"NAME.DAT", harness::quoted_lines({"QB5ABC", "", "", "", "FN31", "", "CT"})}};

// To the call-sign prompt of a new real-time log JUNE93 on 144 MHz.
std::string to_the_prompt(TmuxRun& run) {
  return terminal::new_real_time_log(run, "june93", "144");
}

std::vector<DigitalOutcome> journal_outcomes(const TmuxRun& run) {
  std::vector<DigitalOutcome> found;
  for (const auto& e : kestrel::read_journal(run.file("JUNE93.DIG"))) {
    if (e.outcome != DigitalOutcome::kReceived) found.push_back(e.outcome);
  }
  return found;
}

// A new grid from WSJT-X brings the command panel back, which leaves five
// message rows: with a refused QSO before it and one after, each refusal
// keeps the line that names its QSO, below the logged QSO's lines.
TEST(KestrelDigitalTerminal, EachRefusalUnderThePanelNamesItsQso) {
  const int port = harness::free_udp_port();
  TmuxRun run(KESTREL_BIN, kStation, {"--wsjtx", "127.0.0.1:" + std::to_string(port)});
  ASSERT_EQ(to_the_prompt(run), "");
  for (const std::string& datagram : {
           harness::wsjtx_qso_logged(wsjtx_qso("Q2SG", "", 144'174'000)),
           harness::wsjtx_qso_logged(wsjtx_qso("Q2SH", "FN15", 144'174'000)),
           harness::wsjtx_qso_logged(wsjtx_qso("Q2SI", "", 144'174'000)),
       }) {
    ASSERT_TRUE(harness::send_datagram("127.0.0.1", port, datagram));
  }
  ASSERT_TRUE(run.wait_for("Digital QSO Q2SI")) << run.screen();
  std::vector<std::string> rows;
  const std::string screen = run.screen();
  for (size_t at = 0; at < screen.size();) {
    const size_t end = screen.find('\n', at);
    rows.push_back(screen.substr(at, end == std::string::npos ? end : end - at));
    at = end == std::string::npos ? screen.size() : end + 1;
  }
  size_t logged = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].rfind("Logged Q2SH", 0) == 0) logged = i;
    if (rows[i].rfind("Not logged: no grid", 0) != 0) continue;
    EXPECT_EQ(rows[i - 1].substr(0, 12), "Digital QSO ") << "row " << i + 1 << "\n" << screen;
    EXPECT_GT(i, logged) << "row " << i + 1 << "\n" << screen;
  }
  EXPECT_NE(logged, 0u) << screen;
}

TEST(KestrelDigitalTerminal, WsjtxQsosArriveWhileACallIsTyped) {
  const int port = harness::free_udp_port();
  TmuxRun run(KESTREL_BIN, kStation, {"--wsjtx", "127.0.0.1:" + std::to_string(port)});
  ASSERT_EQ(to_the_prompt(run), "");
  run.type("q9");
  ASSERT_TRUE(run.wait_for("Call sign Q9_")) << run.screen();
  const WsjtxQso pair = wsjtx_qso("Q5DD", "EM15", 144'200'000);
  for (const std::string& datagram : {
           harness::wsjtx_qso_logged(wsjtx_qso("Q1AW", "FN20", 144'174'000)),
           harness::wsjtx_qso_logged(wsjtx_qso("Q2BB", "EM12", 50'313'000), true),
           harness::wsjtx_heartbeat(),
           harness::wsjtx_qso_logged(
               wsjtx_qso("Q1AW", "FN20", 144'175'000, "FT8", 600)),  // ten minutes on
           harness::wsjtx_logged_adif(wsjtx_qso("Q3XY/R", "FN42", 144'174'000)),
           harness::wsjtx_qso_logged(wsjtx_qso("Q4CC", "", 144'174'000)),
           harness::wsjtx_qso_logged(pair),
           harness::wsjtx_logged_adif(pair),
       }) {
    ASSERT_TRUE(harness::send_datagram("127.0.0.1", port, datagram));
  }
  ASSERT_TRUE(run.wait_for("Logged Q5DD EM15 on 144 MHz")) << run.screen();
  EXPECT_EQ(journal_outcomes(run),
            (std::vector<DigitalOutcome>{DigitalOutcome::kLogged, DigitalOutcome::kLogged,
                                         DigitalOutcome::kDuplicate, DigitalOutcome::kLogged,
                                         DigitalOutcome::kRefusedGrid, DigitalOutcome::kLogged}));
  const std::string screen = run.screen();
  EXPECT_NE(screen.find("     4        144      Q5DD          EM15           Total QSOs = 4"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find(" Call sign Q9_"), std::string::npos) << "the typed call stays";

  run.type("zz");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Grid Square ="));
  run.type("em20");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("QSO complete  Y  or  [ Enter ]"));
  run.type("y");
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Total QSOs = 5")) << run.screen();
  const std::string t = "\\d{4}";
  const std::regex log_file(
      "\"\\d{4} June QSO Party\"\r\n\"\\d\\d/\\d\\d\"\r\n\"2\"\r\n"
      "\"144\"\r\n\"FN20" +
      t +
      " 1 - 144\"\r\n\"Q1AW\"\r\n"
      "\"50\"\r\n\"EM12" +
      t +
      " 1 - 50\"\r\n\"Q2BB\"\r\n"
      "\"144\"\r\n\"FN42" +
      t +
      " 2 - 144\"\r\n\"Q3XY/FN42\"\r\n"
      "\"144\"\r\n\"EM15" +
      t +
      " 3 - 144\"\r\n\"Q5DD\"\r\n"
      "\"144\"\r\n\"EM20" +
      t + " 4 - 144\"\r\n\"Q9ZZ\"\r\n");
  EXPECT_TRUE(std::regex_match(run.file("JUNE93.LOG"), log_file)) << run.file("JUNE93.LOG");
}

TEST(KestrelDigitalTerminal, APortInUseIsToldAndLoggingGoesOn) {
  const int port = harness::free_udp_port();
  con::UdpListener other;
  ASSERT_EQ(other.open("127.0.0.1", port), "");
  TmuxRun run(KESTREL_BIN, kStation, {"--wsjtx", "127.0.0.1:" + std::to_string(port)});
  ASSERT_EQ(to_the_prompt(run), "");
  ASSERT_TRUE(run.wait_for("Digital QSOs are not being received")) << run.screen();
  EXPECT_NE(run.screen().find(" Digital QSOs are not being received: 127.0.0.1:" +
                              std::to_string(port) + ": Address already in use"),
            std::string::npos)
      << run.screen();
  EXPECT_EQ(run.cell(24, 2), (terminal::PaneCell{"D", 15, 4, false}));
}

TEST(KestrelDigitalTerminal, APortFreedLaterIsTakenAndAStartUpQsoIsLogged) {
  const int port = harness::free_udp_port();
  auto other = std::make_unique<con::UdpListener>();
  ASSERT_EQ(other->open("127.0.0.1", port), "");
  TmuxRun run(KESTREL_BIN, kStation, {"--wsjtx", "127.0.0.1:" + std::to_string(port)});
  ASSERT_TRUE(run.wait_for("Printer being used")) << run.screen();
  other.reset();  // the other program ends
  // The logger takes the port within a few seconds, still on this screen.
  bool sent = false;
  for (int tries = 0; tries < 100 && !sent; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    con::UdpListener probe;
    sent = probe.open("127.0.0.1", port) == "Address already in use";
  }
  ASSERT_TRUE(sent) << "the port was not taken again";
  ASSERT_TRUE(harness::send_datagram(
      "127.0.0.1", port, harness::wsjtx_qso_logged(wsjtx_qso("Q2SA", "EM12", 144'174'000))));
  ASSERT_EQ(terminal::give_answers(run,
                                   {
                                       {"", true, "Do you want to change any of the above"},
                                       {"", true, "Enter Disk Filename"},
                                       {"june93", true, "1 - Real time logging"},
                                       {"1", false, "1 - Start Logging Program"},
                                       {"1", false, "Enter which contest"},
                                       {"2", false, "Band in MHz ="},
                                       {"144", true, "Logged Q2SA EM12 on 144 MHz"},
                                   }),
            "");
  EXPECT_EQ(run.screen().find("Digital QSOs are not being received"), std::string::npos)
      << run.screen();
  EXPECT_EQ(journal_outcomes(run), std::vector<DigitalOutcome>{DigitalOutcome::kLogged});
}

// Runs the test sender and returns what it printed: its count, then one
// line a reply.
std::string send_and_hear(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
  std::string printed;
  std::array<char, 4096> chunk;
  while (out && fgets(chunk.data(), chunk.size(), out.get())) printed += chunk.data();
  return printed;
}

size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A real burst of decodes from the test sender (its own socket, so the
// replies come back to it): a period's 40 stations coloured in WSJT-X, the
// best new grid on row 24, and FT listing them new grids first.
TEST(KestrelDigitalTerminal, ABurstOfDecodesIsColouredAndListed) {
  const int port = harness::free_udp_port();
  const std::string where = "127.0.0.1:" + std::to_string(port);
  TmuxRun run(KESTREL_BIN, kStation, {"--wsjtx", where});
  ASSERT_EQ(to_the_prompt(run), "");
  ASSERT_EQ(terminal::give_answers(run, {{"q1aw", true, "Grid Square ="},
                                         {"fn20", true, "QSO complete"},
                                         {"y", true, "Total QSOs = 1"}}),
            "");
  std::string command =
      std::string(WSJTX_SEND_BIN) + " " + where + " --replies 1500 status:144174000";
  command += " 'decode:CQ Q1AW FN20,-3' 'decode:CQ TEST Q2BB FN42,-1' 'decode:Q1AW Q3CC FN20,-7'";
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
  EXPECT_EQ(count_of(heard, "highlight "), 40u) << heard;
  ASSERT_TRUE(run.wait_for(" New grid on 144: Q2BB FN42 -1 dB")) << run.screen();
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
  ASSERT_TRUE(run.wait_for("Accept UDP requests")) << run.screen();
  const std::string last = run.screen();
  EXPECT_LT(last.find("Q3CC          FN20   new call"), last.find("Q1AW          FN20   dupe"))
      << last;
  run.keys({"Enter"});
  ASSERT_TRUE(run.wait_for("Call sign >")) << run.screen();
  EXPECT_EQ(run.file("JUNE93.DIG"), "<missing>") << "no QSO came from WSJT-X";
}

}  // namespace
