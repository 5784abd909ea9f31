// WSJT-X's decodes at the logging screen: each coloured in WSJT-X by a
// reply to the address and port it sends from, listed by FT best first,
// the best new grid named on row 24; cleared when WSJT-X changes band, a
// QSO makes a station a dupe or the rover moves; and nothing of it for an
// operator without WSJT-X.
#include <gtest/gtest.h>

#include "harness/screen_picture.h"
#include "harness/wsjtx_band_activity.h"
#include "harness/wsjtx_datagrams.h"
#include "logging/logging_fixture.h"

namespace {

using namespace logging_test;
using con::Script;
using harness::WsjtxDecodeSent;
using harness::WsjtxStatusSent;

constexpr uint32_t k1800 = 64'800'000;  // 18:00:00 in ms, the fixture clock's period
const con::DatagramSender kSecondWsjtx{"127.0.0.1", 50238};

// Q1AW worked on 144 in FN20, Q4DD on 144 in FN31, Q6FF on 432 in EM12.
Log worked_log() {
  Log log;
  log.retrieved = true;
  log.qsos = {{"432", "EM121740 1 - 432", "Q6FF"},
              {"144", "FN311750 1 - 144", "Q4DD"},
              {"144", "FN201752 2 - 144", "Q1AW"}};
  return log;
}

std::string decode(const std::string& message, int32_t snr, uint32_t at = k1800,
                   const std::string& id = "WSJT-X") {
  WsjtxDecodeSent d;
  d.id = id;
  d.message = message;
  d.snr = snr;
  d.time_ms = at;
  return harness::wsjtx_decode(d);
}

std::string status(uint64_t hz, uint8_t special = 1, const std::string& id = "WSJT-X") {
  WsjtxStatusSent s;
  s.id = id;
  s.dial_frequency_hz = hz;
  s.special_operation_mode = special;
  return harness::wsjtx_status(s);
}

// WSJT-X on 144.174 MHz decoding the three stations of what must show.
Script three_decodes() {
  Script keys;
  keys.datagram(status(144'174'000));
  keys.datagram(decode("CQ Q1AW FN20", -3));
  keys.datagram(decode("CQ TEST Q2BB FN42", -12));
  keys.datagram(decode("Q1AW Q3CC FN20", -7));
  return keys.idle(1);
}

// What the logger sent, each as "to PORT: what it says".
std::vector<std::string> sent(const harness::LoggerRun& r) {
  std::vector<std::string> out;
  for (const con::Datagram& d : r.program.backend->sent())
    out.push_back(d.from.address + ":" + std::to_string(d.from.port) + " " +
                  harness::reply_text(d.bytes));
  return out;
}

using Texts = std::vector<std::string>;

TEST(BandActivity, DecodesColouredInWsjtxAndListedBestFirstWithNothingLogged) {
  harness::LoggerRun r = run_logging(worked_log(), three_decodes());
  EXPECT_EQ(sent(r), (Texts{"127.0.0.1:50237 highlight Q1AW #D8D8D8 #505050 last",
                            "127.0.0.1:50237 highlight Q2BB #B00000 #FFFFFF last",
                            "127.0.0.1:50237 highlight Q3CC #FFC000 #000000 last"}));
  EXPECT_EQ(r.program.line(24), " New grid on 144: Q2BB FN42 -12 dB");
  EXPECT_EQ(r.program.cell(24, 2).bg, con::kRed);
  EXPECT_EQ(r.program.file(kLogFile), file_bytes(worked_log())) << "nothing logged";
  EXPECT_FALSE(r.program.has_file("TEST.DIG"));

  harness::LoggerRun listing = run_logging(worked_log(), three_decodes().line("ft"));
  EXPECT_PICTURE(listing.program, R"(
             WSJT-X decodes of the last two periods, best first

    Time    dB   Call          Grid   Worth

    180000  -12  Q2BB          FN42   NEW GRID
    180000   -7  Q3CC          FN20   new call
    180000   -3  Q1AW          FN20   dupe 1752

    Colours in WSJT-X need "Accept UDP requests" ticked: Settings, Reporting.

              Hit any key














)");
  harness::LoggerRun back = run_logging(worked_log(), three_decodes().line("ft").enter());
  EXPECT_EQ(back.program.line(10), " Call sign >") << back.program.screen_dump();

  // --no-highlights: the listing and row 24 as before, nothing sent.
  Log quiet = worked_log();
  quiet.prepare = [](kestrel::Run& run) { run.digital.options.highlights = false; };
  harness::LoggerRun without = run_logging(quiet, three_decodes().line("ft"));
  EXPECT_TRUE(sent(without).empty());
  EXPECT_EQ(without.program.lines(1, 7), listing.program.lines(1, 7));
}

// A station that sends no grid is judged by its last grid in the log; a
// rover as the logger logs it; a second WSJT-X is answered at its own port
// and named in the listing.
TEST(BandActivity, MessageFormsAndASecondWsjtx) {
  Script keys;
  keys.datagram(status(144'174'000));
  keys.datagram(status(432'100'000, 1, "WSJT-X - 432"), kSecondWsjtx);
  keys.datagram(decode("Q5EE Q4DD RR73", -10));
  keys.datagram(decode("Q5EE Q6FF R-12", -15));
  keys.datagram(decode("CQ Q7GG/R FN20", -1));
  keys.datagram(decode("TNX 73 GL", 0));
  keys.datagram(decode("CQ Q6FF EM12", -9, k1800, "WSJT-X - 432"), kSecondWsjtx);
  keys.idle(1).line("ft");
  harness::LoggerRun r = run_logging(worked_log(), keys);
  EXPECT_EQ(sent(r), (Texts{"127.0.0.1:50237 highlight Q4DD #D8D8D8 #505050 last",
                            "127.0.0.1:50237 highlight Q6FF #B00000 #FFFFFF last",
                            "127.0.0.1:50237 highlight Q7GG/R #FFC000 #000000 last",
                            "127.0.0.1:50238 highlight Q6FF #D8D8D8 #505050 last"}));
  EXPECT_EQ(r.program.lines(3, 9),
            "    Time    dB   Call          Grid   Worth       WSJT-X\n"
            "\n"
            "    180000  -15  Q6FF          EM12   NEW GRID    WSJT-X\n"
            "    180000   -1  Q7GG/R        FN20   new call    WSJT-X\n"
            "    180000   -9  Q6FF          EM12   dupe 1740   WSJT-X - 432\n"
            "    180000  -10  Q4DD          FN31   dupe 1750   WSJT-X\n"
            "\n");
}

// WSJT-X changing band clears its colours; a QSO that makes a station a
// dupe clears its, the next decode colours it afresh; a QSO deleted clears
// those it changes; the print menu clears them all.
TEST(BandActivity, HighlightsClearedByABandChangeAQsoAndALogChange) {
  Script to_432 = three_decodes().datagram(status(432'100'000)).idle(1).line("ft");
  harness::LoggerRun moved = run_logging(worked_log(), to_432);
  const Texts coloured = sent(run_logging(worked_log(), three_decodes()));
  Texts cleared = coloured;
  for (const char* call : {"Q1AW", "Q2BB", "Q3CC"})
    cleared.push_back("127.0.0.1:50237 clear " + std::string(call));
  EXPECT_EQ(sent(moved), cleared);
  EXPECT_EQ(moved.program.line(5), "    None on a band of this contest yet.");
  EXPECT_EQ(sent(run_logging(worked_log(), three_decodes().line("p"))), cleared)
      << "logging ends at the print menu";

  Script worked =
      three_decodes().line("q3cc").line("fn20").line("y").datagram(decode("Q1AW Q3CC R-05", -5));
  harness::LoggerRun r = run_logging(worked_log(), worked.idle(1));
  EXPECT_EQ(r.program.file(kLogFile),
            file_bytes(worked_log()) + record_bytes("144", "FN201800 ", "Q3CC"));
  Texts after_qso = coloured;
  after_qso.push_back("127.0.0.1:50237 clear Q3CC");
  after_qso.push_back("127.0.0.1:50237 highlight Q3CC #D8D8D8 #505050 last");
  EXPECT_EQ(sent(r), after_qso);

  // Q1AW's QSO deleted: FN20 is new again, for Q1AW and for Q3CC.
  Script deleted = three_decodes().line("c").type("3").line("q1aw").line("144").idle(1);
  harness::LoggerRun edited = run_logging(worked_log(), deleted.enter().line("y").idle(1));
  Texts after_delete = coloured;
  after_delete.push_back("127.0.0.1:50237 clear Q1AW");
  after_delete.push_back("127.0.0.1:50237 clear Q3CC");
  EXPECT_EQ(sent(edited), after_delete) << edited.program.screen_dump();
}

// A rover's move clears every colour and gives WSJT-X the grid for its
// messages.
TEST(BandActivity, MoveSendsTheNewGrid) {
  Log rover;
  rover.files = {{"R1FN31.LOG", harness::quoted_lines({"1993 June QSO Party", "06/12", "2"})}};
  rover.prepare = [](kestrel::Run& run) {
    run.settings.base_name = "R1FN31";
    run.settings.log_file_name = "R1FN31.LOG";
  };
  Script keys = Script{}.line("144").datagram(status(144'174'000));
  keys.datagram(decode("CQ Q2BB FN42", -12)).idle(1).line("movefn32");
  harness::LoggerRun r = run_logging(rover, keys);
  EXPECT_EQ(sent(r), (Texts{"127.0.0.1:50237 highlight Q2BB #B00000 #FFFFFF last",
                            "127.0.0.1:50237 clear Q2BB", "127.0.0.1:50237 location FN32"}));
}

// Told once a run, until the operator's next entry, and not while WSJT-X is
// on a band the contest does not count.
TEST(BandActivity, NotInNaVhfContestModeToldOnce) {
  const std::string notice = " WSJT-X is not in NA VHF Contest mode: its messages carry no grid";
  Script keys = Script{}.datagram(status(28'074'000, 0)).idle(1);
  EXPECT_EQ(run_logging(worked_log(), keys).program.line(24), "");
  keys.datagram(status(144'174'000, 0)).idle(1);
  EXPECT_EQ(run_logging(worked_log(), keys).program.line(24), notice);
  keys.enter().idle(1);
  EXPECT_EQ(run_logging(worked_log(), keys).program.line(24), "");
  keys.datagram(status(144'174'000, 0)).idle(1);
  EXPECT_EQ(run_logging(worked_log(), keys).program.line(24), "") << "said once";
}

// Without WSJT-X every screen is as it was: the help's first screen keeps
// its free row, FT does what any other two letters do, row 24 stays blank
// and nothing is sent.
TEST(BandActivity, NoWsjtxEveryScreenAsBefore) {
  const auto help_row_21 = [](const Script& before) {
    harness::LoggerRun r = run_logging(worked_log(), Script(before).line("h"));
    return r.program.line(21);
  };
  EXPECT_EQ(help_row_21(Script{}), "\xBA" + std::string(78, ' ') + "\xBA");
  EXPECT_EQ(help_row_21(Script{}.datagram(harness::wsjtx_heartbeat()).idle(1)),
            "\xBA" + std::string(78, ' ') + "\xBA");
  EXPECT_EQ(
      help_row_21(three_decodes()),
      "\xBA      Enter [ FT ] for WSJT-X's decodes of the band, and what each is worth.  \xBA");
  const Script typed = Script{}.line("q2bb").line("fn42").line("y").line("sc");
  harness::LoggerRun ft = run_logging(worked_log(), Script(typed).line("ft").line("h"));
  harness::LoggerRun other = run_logging(worked_log(), Script(typed).line("zz").line("h"));
  EXPECT_EQ(ft.program.screen_dump(), other.program.screen_dump());
  EXPECT_EQ(ft.program.line(24), "");
  EXPECT_TRUE(ft.program.backend->sent().empty());
}

}  // namespace
