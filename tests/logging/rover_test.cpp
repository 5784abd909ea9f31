// A rover's moves between grid logs: a new log with the same header, the
// same station again from the new grid, back to a grid whose QSOs are dupes
// again, the rover total, and the moves refused with nothing changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "digital/journal.h"
#include "harness/faults.h"
#include "harness/screen_picture.h"
#include "harness/wsjtx_datagrams.h"
#include "logging/logging_fixture.h"

namespace {

using namespace logging_test;
using con::Script;

const std::string kHeader = harness::quoted_lines({"1993 June QSO Party", "06/12", "2"});

// Logging in R1FN31 (or `base`) with `files` beside it; `before` runs as
// logging starts.
harness::LoggerRun rover_run(Script keys, harness::Files files = {},
                             const std::string& base = "R1FN31",
                             const std::function<void()>& before = {}) {
  Log log;
  files.emplace(base + ".LOG", kHeader);
  log.files = files;
  log.prepare = [base, before](kestrel::Run& run) {
    run.settings.base_name = base;
    run.settings.log_file_name = base + ".LOG";
    if (before) before();
  };
  return run_logging(log, std::move(keys));
}

std::string screen_text(const harness::LoggerRun& r) {
  return r.program.screen_dump();
}

TEST(Rover, MovesBetweenGridLogsWithDupesPerGrid) {
  Script fn31 = Script{}.line("144").line("w1aw").line("fn42").line("y");
  harness::LoggerRun first = rover_run(Script(fn31).line("movefn32"));
  EXPECT_EQ(first.program.text_at(1, 43, 11), " Grid FN32 ");
  EXPECT_EQ(first.program.file("R1FN32.LOG"), kHeader) << "a new log with the same header";
  EXPECT_EQ(first.run->settings.log_file_name, "R1FN32.LOG");

  Script again = Script(fn31).line("movefn32").line("w1aw").line("fn42").line("y");
  harness::LoggerRun second = rover_run(again);
  EXPECT_EQ(second.program.file("R1FN32.LOG"),
            kHeader + record_bytes("144", "FN421800 1 - 144", "W1AW"))
      << "not a duplicate from the new grid";
  // The status line shows the grid operated from; the counts and the last
  // QSO are those of its log.
  EXPECT_PICTURE(second.program, R"(
   KESTREL  v5.2                           Grid FN32  Score so far =       1
                         1993 June QSO Party
    Enter new freq. to change bands          Enter [ L ] last call entered
    Enter [ ALARM#### ] to set alarm         Enter [ M ] for menu
    Enter [ Bcall ] for beam heading         Enter [ N ] for screen note
    Enter [ C ] to make file changes         Enter [ P or PW ] to print, Quit
    Enter [ G or GG ] for grids to work      Enter [ Q ] to check summary
    Enter [ H ] for help screens             Enter [ S ] for previous inputs
--------------------------------------------------------------------------------
                                                    144   QSOs = 1
                                                    144  Grids = 1
     1        144      W1AW          FN42           Total QSOs = 1


--------------------------------------------------------------------------------
 Freq. band in use =  144 MHz
 Call sign >








)");

  harness::LoggerRun back =
      rover_run(Script(again).until_time(19, 5, 0).line("movefn31").line("w1aw"));
  EXPECT_NE(screen_text(back).find("Duplicate Call for 144 MHz at 1800"), std::string::npos)
      << screen_text(back);
  EXPECT_EQ(back.program.text_at(1, 43, 11), " Grid FN31 ");
  EXPECT_EQ(back.run->log.next_record, 3) << "the FN31 log retrieved";
  EXPECT_EQ(back.program.file("R1FN31.LOG"),
            kHeader + record_bytes("144", "FN421800 1 - 144", "W1AW"));
  // Each move in R1.MOV: the clock's date and time, the grids left and
  // arrived in, and the QSOs the log arrived in held.
  EXPECT_EQ(back.program.file("R1.MOV"),
            harness::quoted_lines({"06-12-1993", "1800", "FN31", "FN32", "0", "06-12-1993", "1905",
                                   "FN32", "FN31", "1"}));

  // 2 QSO points times (1 band-and-grid pair + 2 grids operated from).
  harness::LoggerRun summary = rover_run(Script(again).line("q"));
  EXPECT_NE(screen_text(summary).find("Rover total =       6  all grid logs: 2 x (1 + 2)"),
            std::string::npos)
      << screen_text(summary);
}

// A digital QSO is journalled beside the grid log it goes into; one a stop
// left unsettled in a grid log's journal is logged when the rover is back
// in that grid.
TEST(Rover, DigitalQsosJournalledBesideTheGridLogInUse) {
  const auto sent = [](const char* call, const char* grid, int64_t later) {
    return harness::wsjtx_qso_logged(harness::wsjtx_qso(call, grid, 144'174'000, "FT8", later));
  };
  harness::LoggerRun stopped =
      rover_run(Script{}.line("144").line("movefn32").line("q").datagram(sent("Q2BB", "EM12", 0)));
  harness::Files files{{"R1FN32.LOG", stopped.program.file("R1FN32.LOG")},
                       {"R1FN32.DIG", stopped.program.file("R1FN32.DIG")},
                       {"R1.MOV", stopped.program.file("R1.MOV")}};
  ASSERT_EQ(files["R1FN32.LOG"], kHeader);
  Script keys = Script{}.line("144").datagram(sent("Q1CC", "EM13", 60)).idle(1).line("movefn32");
  keys.idle(1).datagram(sent("Q1DD", "EM14", 120)).idle(1);
  harness::LoggerRun r = rover_run(keys, files);
  EXPECT_EQ(r.program.file("R1FN31.LOG"),
            kHeader + record_bytes("144", "EM131800 1 - 144", "Q1CC"));
  EXPECT_EQ(r.program.file("R1FN32.LOG"), kHeader +
                                              record_bytes("144", "EM121800 1 - 144", "Q2BB") +
                                              record_bytes("144", "EM141800 2 - 144", "Q1DD"))
      << screen_text(r);
  for (const auto& [journal, records] : {std::pair{"R1FN31.DIG", 2u}, {"R1FN32.DIG", 4u}}) {
    const std::vector<kestrel::JournalEntry> entries =
        kestrel::read_journal(r.program.file(journal));
    EXPECT_EQ(entries.size(), records) << journal << ": each QSO received and its outcome";
    EXPECT_TRUE(kestrel::unsettled_qsos(entries).empty()) << journal;
    for (const kestrel::JournalEntry& e : entries) {
      if (e.outcome == kestrel::DigitalOutcome::kReceived) continue;
      EXPECT_EQ(e.outcome, kestrel::DigitalOutcome::kLogged) << journal;
      EXPECT_NE(r.program.file(std::string(journal).replace(7, 3, "LOG")).find(e.log_call),
                std::string::npos)
          << e.log_call << " is in the log beside " << journal;
    }
  }
}

// A QSO the disk refuses in one grid and again in the next goes back with
// the rover to the first grid, whose journal had handed it on: it is that
// grid's to log again, and logged there once the disk takes it.
TEST(Rover, ADigitalQsoRefusedInTwoGridsIsLoggedBackInTheFirst) {
  Log log;
  std::string fn32 = kHeader;
  for (int i = 0; i < 200; ++i) {
    const std::string call =
        "Q1A" + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i);
    log.qsos.push_back({"144", "FN421800 ", call});
    fn32 += record_bytes("432", "FN421800 ", call);
  }
  const std::string fn31 = file_bytes(log);
  log.files = {{"R1FN31.LOG", fn31}, {"R1FN32.LOG", fn32}};
  log.prepare = [](kestrel::Run& run) {
    run.settings.base_name = "R1FN31";
    run.settings.log_file_name = "R1FN31.LOG";
  };
  // Both LOG files can take no more; the journals, smaller, still can.
  std::optional<harness::DiskFullAfter> full;
  Script keys = Script{}.line("144").meanwhile([&] { full.emplace(fn31.size()); });
  // Each refusal holds its message for 4 s.
  keys.datagram(harness::wsjtx_qso_logged(harness::wsjtx_qso("Q2BB", "EM12", 144'174'000))).idle(6);
  keys.line("movefn32").idle(45);
  keys.meanwhile([&] { full.reset(); }).line("movefn31").idle(1);
  harness::LoggerRun r = run_logging(log, keys);
  full.reset();
  const std::string after = r.program.file("R1FN31.LOG");
  EXPECT_EQ(after.substr(0, fn31.size()), fn31);
  EXPECT_EQ(after.substr(fn31.size()), record_bytes("144", "EM121800 1 - 144", "Q2BB"))
      << screen_text(r);
  EXPECT_TRUE(r.program.file("R1FN32.LOG") == fn32);
  for (const char* journal : {"R1FN31.DIG", "R1FN32.DIG"}) {
    EXPECT_TRUE(kestrel::qsos_still_to_log(kestrel::read_journal(r.program.file(journal))).empty())
        << journal;
  }
}

TEST(Rover, AnotherGridLogInTheDirectoryMakesTheLogARovers) {
  harness::LoggerRun rover =
      rover_run(Script{}.line("144"),
                {{"R1FN32.LOG", kHeader + record_bytes("432", "FN201900 1 - 432", "K1AB")}});
  EXPECT_EQ(rover.program.text_at(1, 43, 11), " Grid FN31 ");
  harness::LoggerRun alone = rover_run(Script{}.line("144"));
  EXPECT_EQ(alone.program.text_at(1, 43, 11), std::string(11, ' '));
  harness::LoggerRun summary = rover_run(Script{}.line("144").line("q"));
  EXPECT_EQ(screen_text(summary).find("Rover total"), std::string::npos);
  // A station log whose name only begins like a grid log's stays a station's.
  Log station_log;
  station_log.files = {{"93JUNVHF.LOG", kHeader},
                       {"93JUFN32.LOG", kHeader + record_bytes("432", "FN201900 1 - 432", "K1AB")}};
  station_log.prepare = [](kestrel::Run& run) {
    run.settings.base_name = "93JUNVHF";
    run.settings.log_file_name = "93JUNVHF.LOG";
    run.station.grid = "FN31";
  };
  harness::LoggerRun station = run_logging(station_log, Script{}.line("144"));
  EXPECT_EQ(station.program.text_at(1, 43, 11), std::string(11, ' '));
}

// A rover's beam heading from the grids is turned from the grid it
// operates from, not from NAME.DAT's.
TEST(Rover, BeamHeadingFromTheGridOperatedFrom) {
  Log log;
  log.files.emplace("R1FN31.LOG", kHeader);
  log.prepare = [](kestrel::Run& run) {
    run.settings.base_name = "R1FN31";
    run.settings.log_file_name = "R1FN31.LOG";
    run.station.grid = "FN31PR";
  };
  harness::LoggerRun r = run_logging(log, Script{}.line("144").line("movefn41").line("bq1aw/fn42"));
  // Due north from FN41, one degree of latitude.
  EXPECT_NE(r.program.line(17).find("Q1AW/FN42  FN42  0\xF8  111 km  from grid"), std::string::npos)
      << r.program.line(17);
}

// Help screen 6 tells the move command to a rover's log alone: for every
// other log it is the screen it always was, row 21 blank inside the frame.
TEST(Rover, HelpScreenTellsTheMoveOnlyToARover) {
  auto help_screen_6 = [](Script keys) {
    keys.line("h");
    for (int page = 1; page < 6; ++page) keys.key(" ");
    return keys;
  };
  const std::string move_line =
      "Rovers: enter MOVEFN32 to log on in FN32's own LOG, R1FN31 -> R1FN32.";
  harness::LoggerRun plain = rover_run(help_screen_6(Script{}.line("144")));
  harness::LoggerRun rover = rover_run(help_screen_6(Script{}.line("144").line("movefn32")));
  EXPECT_EQ(plain.program.text_at(2, 24, 27), "Check your print-outs ! ! !");
  EXPECT_EQ(plain.program.row(21), "\xBA" + std::string(78, ' ') + "\xBA");
  EXPECT_EQ(rover.program.text_at(21, 5, static_cast<int>(move_line.size())), move_line);
  for (int row = 1; row <= 25; ++row) {
    if (row == 21) continue;
    EXPECT_EQ(rover.program.row(row), plain.program.row(row)) << row;
  }
}

// A refusal stays on the message rows once its pause is over; the next
// refusal is told on those rows, and nothing of the earlier one's longer
// lines is left beside it.
TEST(Rover, ARefusedMoveLeavesNoneOfTheLastRefusalsText) {
  const std::string other_contest = harness::quoted_lines({"1993 Sept. QSO Party", "09/11", "4"});
  harness::LoggerRun r =
      rover_run(Script{}.line("144").line("x").line("movefn32").idle(5).line("movefn33").idle(1),
                {{"R1FN32.LOG", other_contest}, {"R1FN33.LOG", "\"1993\"\r\n"}});
  const harness::ProgramRun& p = r.program;
  bool told = false;
  for (int row = 11; row <= 22; ++row) {
    const std::string line = p.line(row);
    if (line.find("That LOG file that has 0 QSOs.") != std::string::npos) told = true;
    const size_t last = line.find_last_not_of(' ');
    if (last == std::string::npos) continue;
    EXPECT_EQ(line.substr(0, last + 1).find("     ", 5), std::string::npos) << "row " << row << "\n"
                                                                            << p.screen_dump();
  }
  EXPECT_TRUE(told) << p.screen_dump();
}

TEST(Rover, RefusedMovesChangeNothing) {
  const std::string qso = record_bytes("144", "FN201900 1 - 144", "K1AB");
  const std::string other_header = harness::quoted_lines({"1993 Sept. QSO Party", "09/11", "4"});
  const std::string other_contest = other_header + qso;
  const std::string not_writable = "R1FN32.LOG cannot be written to disk: nothing can be logged.";
  enum class Fault { kNone, kReadOnly, kDiskFull };
  struct Case {
    const char* entry;
    harness::Files files;
    const char* message;  // "" for the beep alone
    Fault fault = Fault::kNone;
    const char* base = "R1FN31";
  } cases[] = {
      {"movefn3x", {}, ""},
      {"move", {}, ""},
      // No grid by the one rule: fields past R, FT8's sign-off.
      {"movezz99", {}, ""},
      {"movefs31", {}, ""},
      {"moverr73", {}, ""},
      {"movefn31", {}, ""},  // the grid in use
      {"movefn32", {{"R1FN32.LOG", "\"1993\"\r\n"}}, "That LOG file that has 0 QSOs."},
      {"movefn32",
       {{"R1FN32.LOG", other_contest}},
       "R1FN32.LOG is the log of \"1993 Sept. QSO Party\","},
      // A header alone is a log of 0 QSOs, here of another contest.
      {"movefn32",
       {{"R1FN32.LOG", other_header}},
       "R1FN32.LOG is the log of \"1993 Sept. QSO Party\","},
      {"movefn32",
       {{"R1FN32.LOG", kHeader + qso + qso + "\"432\"\r\n"}},
       "R1FN32.LOG ends in the middle of a record."},
      {"movefn32", {{"R1FN32.LOG", kHeader + qso}}, not_writable.c_str(), Fault::kReadOnly},
      {"movefn32", {{"R1FN32.LOG", ""}}, not_writable.c_str(), Fault::kReadOnly},
      {"movefn32", {}, not_writable.c_str(), Fault::kDiskFull},  // the header cannot be written
      // A first log whose name does not end in its grid: its QSOs would be
      // no rover's in the total and the submission.
      {"movefn32",
       {},
       "To MOVE, name the rover's first log by a stem and its grid, as R1FN31.",
       Fault::kNone,
       "R1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.message);
    std::optional<harness::DiskFullAfter> full;
    const std::function<void()> before = [&] {
      if (c.fault == Fault::kReadOnly)
        std::filesystem::permissions("R1FN32.LOG", std::filesystem::perms::owner_read);
      if (c.fault == Fault::kDiskFull) full.emplace(1);
    };
    harness::LoggerRun r =
        rover_run(Script{}.line("144").line(c.entry).idle(1), c.files, c.base, before);
    full.reset();
    EXPECT_EQ(r.run->settings.log_file_name, std::string(c.base) + ".LOG");
    EXPECT_EQ(r.program.tones().size(), 2u) << "the band prompt's tone and the error beep";
    // A read-only log of this contest is a grid log all the same.
    const bool rover_at_start = c.fault == Fault::kReadOnly && !c.files.begin()->second.empty();
    EXPECT_EQ(r.run->logging.rover_grid, rover_at_start ? "FN31" : "")
        << "a log the move refuses is no grid log";
    for (const auto& [name, bytes] : c.files) EXPECT_EQ(r.program.file(name), bytes);
    if (c.files.empty() && r.program.has_file("R1FN32.LOG")) {
      EXPECT_EQ(r.program.file("R1FN32.LOG"), "") << "at most the file the failed write opened";
    }
    for (const char* no_grid_log : {"R1FN3X.LOG", "R1ZZ99.LOG", "R1FS31.LOG", "R1RR73.LOG"})
      EXPECT_FALSE(r.program.has_file(no_grid_log));
    if (std::string(c.base) != "R1") {
      EXPECT_FALSE(r.program.has_file("R1.LOG"));
    }
    EXPECT_FALSE(r.program.has_file("R1.MOV")) << "no move made";
    if (*c.message) {
      EXPECT_NE(screen_text(r).find(c.message), std::string::npos) << screen_text(r);
    }
  }
}

}  // namespace
