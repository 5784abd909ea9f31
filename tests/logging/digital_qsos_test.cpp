// QSOs from WSJT-X at the logging screen: logged as typed ones are, on the
// band of their frequency, with the partly typed call kept; held while a
// dialogue is up; journalled as not logged after the print menu; refused
// when the contest or the checks of typed input do not allow them.
#include <gtest/gtest.h>

#include <memory>

#include "digital/journal.h"
#include "digital/wsjtx_message.h"
#include "harness/faults.h"
#include "harness/kestrel_keys.h"
#include "harness/screen_picture.h"
#include "harness/wsjtx_datagrams.h"
#include "kestrel.h"
#include "logging/logging_fixture.h"

namespace {

using namespace logging_test;
using con::Script;
using harness::wsjtx_qso;
using harness::WsjtxQso;
using kestrel::DigitalOutcome;

constexpr const char* kJournal = "TEST.DIG";

// The outcome records of a journal, in order; every QSO received has its
// outcome.
std::vector<kestrel::JournalEntry> settled(const std::string& journal) {
  const std::vector<kestrel::JournalEntry> all = kestrel::read_journal(journal);
  EXPECT_TRUE(kestrel::unsettled_qsos(all).empty());
  std::vector<kestrel::JournalEntry> out;
  for (const kestrel::JournalEntry& e : all) {
    if (e.outcome != DigitalOutcome::kReceived) out.push_back(e);
  }
  EXPECT_EQ(out.size() * 2, all.size()) << "a received record for each outcome";
  return out;
}

std::vector<DigitalOutcome> outcomes(const std::string& journal) {
  std::vector<DigitalOutcome> found;
  for (const kestrel::JournalEntry& e : settled(journal)) found.push_back(e.outcome);
  return found;
}

// Ten QSOs on 144 at 1800 so the screen shows the last five and the idle
// line, Q1AW among them on 432.
Log busy_log() {
  Log log;
  log.retrieved = true;
  log.qsos = new_grids("144", 9);
  log.qsos.insert(log.qsos.begin(), {"432", "FN201800 1 - 432", "Q1AW"});
  return log;
}

TEST(DigitalQsos, LoggedAtThePromptWhileACallIsBeingTyped) {
  const WsjtxQso pair = wsjtx_qso("Q5DD", "EM15", 144'200'000, "MSK144");
  Script keys = Script{}.type("Q9");
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("q1aw", "FN20xx", 144'174'000)));
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q2BB", "EM12", 50'313'000, "FT4"), true));
  keys.datagram(harness::wsjtx_heartbeat());
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q1AW", "FN20", 144'175'000, "FT8", 600)));
  keys.datagram(harness::wsjtx_logged_adif(wsjtx_qso("Q3XY/R", "FN42", 144'174'000)));
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q4CC", "", 144'174'000)));
  keys.datagram(harness::wsjtx_qso_logged(pair)).datagram(harness::wsjtx_logged_adif(pair));
  keys.idle(1);
  harness::LoggerRun before = run_logging(busy_log(), keys);
  const harness::ProgramRun& p = before.program;
  EXPECT_EQ(p.file(kLogFile), file_bytes(busy_log()) +
                                  record_bytes("144", "FN20180010 - 144", "Q1AW") +
                                  record_bytes("50", "EM121800 1 - 50", "Q2BB") +
                                  record_bytes("144", "FN42180011 - 144", "Q3XY/FN42") +
                                  record_bytes("144", "EM15180012 - 144", "Q5DD"));
  EXPECT_EQ(outcomes(p.file(kJournal)),
            (std::vector<DigitalOutcome>{DigitalOutcome::kLogged, DigitalOutcome::kLogged,
                                         DigitalOutcome::kDuplicate, DigitalOutcome::kLogged,
                                         DigitalOutcome::kRefusedGrid, DigitalOutcome::kLogged}))
      << "the type 5 and 12 of one QSO are journalled once";
  const std::vector<kestrel::JournalEntry> journal = settled(p.file(kJournal));
  EXPECT_EQ(journal[1].qso.mode, "FT4");
  EXPECT_EQ(journal[1].log_band, "50");
  EXPECT_EQ(journal[3].log_call, "Q3XY/FN42");
  EXPECT_EQ(journal[5].qso.mode, "MSK144");
  EXPECT_EQ(before.run->logging.band, "144") << "the operator stays on the band";
  EXPECT_EQ(before.run->log.band_in_use[1], 1);
  // A new grid brings the panel back with the score; the last QSOs show
  // the digital ones, and the prompt still holds what was typed. Below
  // it, the last QSO's lines, and under them the refusal of the QSO that
  // came without a grid, which stays.
  EXPECT_PICTURE(p, R"(
   KESTREL  v5.2                                      Score so far =     210
                         1993 June QSO Party
    Enter new freq. to change bands          Enter [ L ] last call entered
    Enter [ ALARM#### ] to set alarm         Enter [ M ] for menu
    Enter [ Bcall ] for beam heading         Enter [ N ] for screen note
    Enter [ C ] to make file changes         Enter [ P or PW ] to print, Quit
    Enter [ G or GG ] for grids to work      Enter [ Q ] to check summary
    Enter [ H ] for help screens             Enter [ S ] for previous inputs
--------------------------------------------------------------------------------
 QSO# 10      144      Q1AAI         EM09           144   QSOs = 12
      11      144      Q1AW          FN20           144  Grids = 12
      12      50       Q2BB          EM12           Total QSOs = 14
      13      144      Q3XY/FN42     FN42              New Grid
      14      144      Q5DD          EM15              18:00:01
--------------------------------------------------------------------------------
 Freq. band in use =  144 MHz
 Call sign Q9_
Digital QSO Q5DD  144.200 MHz MSK144
Logged Q5DD EM15 on 144 MHz at 1800
Digital QSO Q4CC  144.174 MHz FT8
Not logged: no grid




)");
  // The typed call goes on to a QSO of its own.
  Script more = keys;
  more.type("ZZ").enter().line("em20").line("y");
  harness::LoggerRun after = run_logging(busy_log(), more);
  EXPECT_EQ(after.program.file(kLogFile),
            p.file(kLogFile) + record_bytes("144", "EM20180013 - 144", "Q9ZZ"));
}

TEST(DigitalQsos, HeldDuringADialogueAndJournalledAfterLoggingEnded) {
  Script keys = Script{}.line("q");  // the summary screen, waiting for a key
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q1BB", "EM11", 144'174'000)));
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q1CC", "EM12", 432'100'000)));
  keys.enter().idle(1).line("p");
  keys.datagram(harness::wsjtx_logged_adif(wsjtx_qso("Q1DD", "EM13", 144'174'000)));
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q1DD", "EM13", 144'174'000)));
  keys.type("9");
  harness::LoggerRun r = run_logging(busy_log(), keys);
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.file(kLogFile), file_bytes(busy_log()) +
                                  record_bytes("144", "EM11180010 - 144", "Q1BB") +
                                  record_bytes("432", "EM121800 2 - 432", "Q1CC"))
      << "in arrival order, once the logging screen was back";
  EXPECT_EQ(outcomes(p.file(kJournal)),
            (std::vector<DigitalOutcome>{DigitalOutcome::kLogged, DigitalOutcome::kLogged,
                                         DigitalOutcome::kAfterLogging}));
  EXPECT_EQ(p.line(9), "    Digital QSOs received after logging ended: 1, kept in TEST.DIG")
      << p.screen_dump();
}

TEST(DigitalQsos, RefusedWhenTheContestOrTheChecksDoNotAllowThem) {
  struct Case {
    const char* name;
    int contest_kind;
    WsjtxQso sent;
    DigitalOutcome outcome;
    const char* told;
    bool log_full = false;
  };
  const Case cases[] = {
      {"UHF contest, 144", 3, wsjtx_qso("Q1AW", "FN20", 144'174'000), DigitalOutcome::kRefusedBand,
       "Not logged: not a band of this contest"},
      {"Sprint on 432, 144", 5, wsjtx_qso("Q1AW", "FN20", 144'174'000),
       DigitalOutcome::kRefusedBand, "Not logged: not a band of this contest"},
      {"outside the band table", 2, wsjtx_qso("Q1AW", "FN20", 28'074'000),
       DigitalOutcome::kRefusedBand, "Not logged: not a band of this contest"},
      {"a quote in the call", 2, wsjtx_qso("Q1\"AW", "FN20", 144'174'000),
       DigitalOutcome::kRefusedCall, "Not logged: not a call sign"},
      {"a control character", 2, wsjtx_qso("Q1A\rW", "FN20", 144'174'000),
       DigitalOutcome::kRefusedCall, "Not logged: not a call sign"},
      {"no digit in place", 2, wsjtx_qso("QAAW", "FN20", 144'174'000), DigitalOutcome::kRefusedCall,
       "Not logged: not a call sign"},
      {"two digits first", 2, wsjtx_qso("12ABC", "FN20", 144'174'000), DigitalOutcome::kRefusedCall,
       "Not logged: not a call sign"},
      {"a rover without a grid", 2, wsjtx_qso("Q3XY/R", "", 144'174'000),
       DigitalOutcome::kRefusedCall, "Not logged: not a call sign"},
      {"not a grid", 2, wsjtx_qso("Q1AW", "F\"20", 144'174'000), DigitalOutcome::kRefusedGrid,
       "Not logged: no grid"},
      {"FT8's sign-off", 2, wsjtx_qso("Q1AW", "RR73", 144'174'000), DigitalOutcome::kRefusedGrid,
       "Not logged: no grid"},
      {"a field past R", 2, wsjtx_qso("Q1AW", "FS31", 144'174'000), DigitalOutcome::kRefusedGrid,
       "Not logged: no grid"},
      {"the log is full", 2, wsjtx_qso("Q1AW", "FN20", 144'174'000), DigitalOutcome::kLogFull,
       "Not logged: the log is full", true},
  };
  for (const Case& c : cases) {
    Log log;
    log.contest.kind = c.contest_kind;
    if (c.contest_kind == 5) log.contest.sprint_band = "432";
    // Every record in use, as far as the logger knows; the file stays short.
    if (c.log_full)
      log.prepare = [](kestrel::Run& run) {
        run.log.records.resize(kestrel::kLastRecord + 1);
        run.log.next_record = kestrel::kLastRecord + 1;
      };
    // A Sprint starts on its band; the others ask for one.
    Script keys =
        c.contest_kind == 5 ? Script{} : Script{}.line(c.contest_kind == 2 ? "144" : "432");
    keys.datagram(harness::wsjtx_qso_logged(c.sent)).idle(1);
    harness::LoggerRun r = run_logging(log, keys);
    const harness::ProgramRun& p = r.program;
    const std::string journal = p.file(kJournal);
    EXPECT_EQ(p.file(kLogFile), file_bytes(log)) << c.name;
    EXPECT_EQ(outcomes(journal), std::vector<DigitalOutcome>{c.outcome}) << c.name;
    EXPECT_EQ(p.line(12), c.told) << c.name << "\n" << p.screen_dump();
    EXPECT_EQ(journal.find('"'), std::string::npos) << c.name;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 4)
        << "two header lines, the QSO received and its outcome: " << c.name;
  }
}

TEST(DigitalQsos, APortInUseIsToldOnTheLoggingScreenOnly) {
  Log log;
  log.prepare = [](kestrel::Run& run) {
    dynamic_cast<con::ScriptedBackend&>(run.console.backend)
        .set_listen_failure("Address already in use");
  };
  harness::LoggerRun r = run_logging(log, Script{}.line("144").idle(2));
  EXPECT_EQ(r.program.line(24),
            " Digital QSOs are not being received: 127.0.0.1:2237: Address already in use")
      << r.program.screen_dump();
  EXPECT_EQ(r.program.cell(24, 2).bg, 4);
}

TEST(DigitalQsos, NoListeningWithoutRealTimeLoggingOrWhenTurnedOff) {
  for (const bool real_time : {true, false}) {
    Log log;
    log.mode = real_time ? kestrel::LoggingMode::kRealTime : kestrel::LoggingMode::kAfterTheContest;
    log.prepare = [&](kestrel::Run& run) { run.digital.options.listen = !real_time; };
    harness::LoggerRun r = run_logging(
        log, Script{}.line("144").datagram(harness::wsjtx_qso_logged(WsjtxQso{})).idle(2));
    EXPECT_EQ(r.program.backend->listening_on(), "") << real_time;
    EXPECT_EQ(r.program.file(kLogFile), file_bytes(log));
    EXPECT_FALSE(r.program.has_file(kJournal));
    EXPECT_EQ(r.program.line(24), "");
  }
  // With no options the whole logger listens on WSJT-X's default.
  harness::ProgramRun p =
      harness::run_program(kestrel::kestrel_main, {}, harness::first_start_keys().line("144"));
  EXPECT_EQ(p.backend->listening_on(), "127.0.0.1:2237");
  EXPECT_EQ(p.backend->joined_on(), "127.0.0.1") << "a group is joined on the loopback alone";
}

}  // namespace

namespace {

TEST(DigitalQsos, PrintedInRealTimeAsATypedQsoIs) {
  Log log;
  log.printer = true;
  harness::LoggerRun r = run_logging(
      log, Script{}
               .line("144")
               .datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q2BB", "EM12", 50'313'000)))
               .idle(1));
  const std::string& printed = r.program.printed();
  const size_t call = printed.find("Q2BB");
  ASSERT_NE(call, std::string::npos) << printed;
  const size_t start = printed.rfind('\n', call) + 1;
  EXPECT_EQ(printed.substr(start, printed.find('\n', call) + 1 - start),
            "    50            1800           Q2BB            EM12         1 - 50    EM12\r\n");
}

}  // namespace

namespace {

// The whole logger retrieving JUNE93 in real time, then at its prompt.
Script retrieve_keys() {
  return Script{}.enter().enter().line("june93").type("1").type("2");
}

TEST(DigitalQsos, ReceivedDuringADialogueSurviveAStopAndAreLoggedAfterRetrieval) {
  Script keys = harness::first_start_keys().line("144").line("q1aw").line("fn20").line("y");
  keys.line("q");  // the summary, waiting for a key, when the logger is stopped
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q2BB", "EM12", 50'313'000)));
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q1CC", "EM13", 144'174'000)));
  harness::ProgramRun stopped = harness::run_program(kestrel::kestrel_main, {}, keys);
  const std::string typed_only = stopped.file("JUNE93.LOG");
  ASSERT_EQ(typed_only, harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144",
                                               "FN201800 1 - 144", "Q1AW"}))
      << stopped.screen_dump();
  ASSERT_EQ(kestrel::unsettled_qsos(kestrel::read_journal(stopped.file("JUNE93.DIG"))).size(), 2u)
      << "on disk as they arrived";

  harness::ProgramRun back = harness::run_program_in(std::move(stopped.dir), kestrel::kestrel_main,
                                                     retrieve_keys().idle(1), at(18, 20));
  EXPECT_EQ(back.file("JUNE93.LOG"), typed_only + record_bytes("50", "EM121820 1 - 50", "Q2BB") +
                                         record_bytes("144", "EM131820 2 - 144", "Q1CC"))
      << "in arrival order, at the clock's time, as any digital QSO\n"
      << back.screen_dump();
  EXPECT_EQ(outcomes(back.file("JUNE93.DIG")),
            (std::vector<DigitalOutcome>{DigitalOutcome::kLogged, DigitalOutcome::kLogged}));
  EXPECT_EQ(back.line(21), "Logged Q1CC EM13 on 144 MHz at 1820") << back.screen_dump();

  // A later start finds nothing left to log.
  const std::string journal = back.file("JUNE93.DIG");
  const std::string logged = back.file("JUNE93.LOG");
  harness::ProgramRun again = harness::run_program_in(std::move(back.dir), kestrel::kestrel_main,
                                                      retrieve_keys().idle(1), at(18, 30));
  EXPECT_EQ(again.file("JUNE93.LOG"), logged);
  EXPECT_EQ(again.file("JUNE93.DIG"), journal);
}

kestrel::ReceivedQso received_of(const WsjtxQso& q) {
  return *kestrel::received_qso_of(*kestrel::decode_wsjtx(harness::wsjtx_qso_logged(q)));
}

// A journal that ends with QSOs received and not settled, beside a log.
std::string unsettled_journal(const std::vector<WsjtxQso>& qsos) {
  std::vector<kestrel::JournalEntry> entries;
  for (const WsjtxQso& q : qsos)
    entries.push_back({received_of(q), DigitalOutcome::kReceived, "", "", ""});
  std::string bytes = kestrel::journal_header_text();
  for (const kestrel::JournalEntry& e : entries) bytes += kestrel::journal_record_text(e);
  return bytes;
}

TEST(DigitalQsos, UnsettledQsosAtTheStartOfLogging) {
  const WsjtxQso q2bb = wsjtx_qso("Q2BB", "EM12", 144'174'000);
  const WsjtxQso q2cc = wsjtx_qso("Q2CC", "EM13", 144'174'000, "FT8", 120);
  const kestrel::QsoRecord saved{"144", "EM121805 2 - 144", "Q2BB"};
  struct Case {
    const char* name;
    bool saved_before_the_stop;
    kestrel::LoggingMode mode;
    std::string log_added;  // to the LOG file by the start
    size_t outcomes_added;  // to the journal
    const char* notice;     // on line 24
    // The record is a typed QSO: no intent names it.
    bool typed_not_digital = false;
  };
  const Case cases[] = {
      {"logged at the first prompt", false, kestrel::LoggingMode::kRealTime,
       record_bytes("144", "EM121800 2 - 144", "Q2BB") +
           record_bytes("144", "EM131800 3 - 144", "Q2CC"),
       2, ""},
      {"the LOG file held one already", true, kestrel::LoggingMode::kRealTime,
       record_bytes("144", "EM131800 3 - 144", "Q2CC"), 2, ""},
      {"after the contest entry", false, kestrel::LoggingMode::kAfterTheContest, "", 0,
       " Digital QSOs received but not logged: 2, kept in TEST.DIG"},
      {"a typed QSO with its call on the band", true, kestrel::LoggingMode::kRealTime,
       record_bytes("144", "EM131800 3 - 144", "Q2CC"), 2, "", true},
  };
  for (const Case& c : cases) {
    Log log;
    log.retrieved = true;
    log.mode = c.mode;
    log.qsos = new_grids("144", 1);
    if (c.saved_before_the_stop) log.qsos.push_back(saved);
    log.files["TEST.DIG"] = unsettled_journal({q2bb, q2cc});
    // The logger stopped between the LOG append and the outcome: the intent
    // written before the append names the record.
    if (c.saved_before_the_stop && !c.typed_not_digital)
      log.files["TEST.DIG"] += kestrel::intent_record_text(
          {received_of(q2bb), kestrel::kFirstQsoRecord + 1, "Q2BB", "144", "1805"});
    // A resend of one of them is known for what it is.
    Script keys = Script{}.idle(1).datagram(harness::wsjtx_logged_adif(q2cc)).idle(1);
    harness::LoggerRun r = run_logging(log, keys);
    const harness::ProgramRun& p = r.program;
    EXPECT_EQ(p.file(kLogFile), file_bytes(log) + c.log_added) << c.name << "\n" << p.screen_dump();
    const std::vector<kestrel::JournalEntry> journal = kestrel::read_journal(p.file("TEST.DIG"));
    EXPECT_EQ(journal.size(), 2 + c.outcomes_added) << c.name;
    EXPECT_EQ(kestrel::unsettled_qsos(journal).size(), c.outcomes_added == 0 ? 2u : 0u) << c.name;
    if (c.typed_not_digital) {
      EXPECT_EQ(journal[2].outcome, DigitalOutcome::kDuplicate)
          << "the typed QSO is never taken for the digital one: " << c.name;
    } else if (c.saved_before_the_stop) {
      EXPECT_EQ(journal[2].outcome, DigitalOutcome::kLogged) << c.name;
      EXPECT_EQ(journal[2].log_time, "1805") << "the record saved before the stop: " << c.name;
    }
    EXPECT_EQ(p.line(24), c.notice) << c.name;
  }
}

}  // namespace

namespace {

// The message rows after a refused QSO and a logged one: each row is
// written to its end, and the refusal stays below the newer lines until the
// operator types or ten seconds have passed.
TEST(DigitalQsos, MessageRowsClearedToTheirEndAndARefusalStays) {
  const struct {
    const char* name;
    std::function<void(Script&)> between;
    bool refusal_shown;
  } cases[] = {
      {"a second later", [](Script& k) { k.idle(1); }, true},
      {"eleven seconds later", [](Script& k) { k.idle(11); }, false},
      {"after a key", [](Script& k) { k.type("Q9"); }, false},
  };
  for (const auto& c : cases) {
    Log log = busy_log();
    con::Console* console = nullptr;
    log.prepare = [&](kestrel::Run& run) { console = &run.console; };
    Script keys = Script{}.idle(1);
    keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q4CC", "", 144'174'000))).idle(1);
    c.between(keys);
    // Text of an earlier screen beside the message rows.
    keys.meanwhile([&] {
      for (int row = 11; row <= 22; ++row) console->screen.at(row, 70).ch = 'X';
    });
    keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q5DD", "EM01", 144'200'000))).idle(1);
    harness::LoggerRun r = run_logging(log, keys);
    const harness::ProgramRun& p = r.program;
    int logged_row = 0;
    for (int row = 11; row <= 22; ++row) {
      EXPECT_EQ(p.cell(row, 70).ch, ' ') << c.name << " row " << row << "\n" << p.screen_dump();
      if (p.line(row).rfind("Logged Q5DD", 0) == 0) logged_row = row;
    }
    ASSERT_NE(logged_row, 0) << c.name << "\n" << p.screen_dump();
    EXPECT_EQ(p.line(logged_row - 1), "Digital QSO Q5DD  144.200 MHz FT8") << c.name;
    EXPECT_EQ(p.line(logged_row + 1), c.refusal_shown ? "Digital QSO Q4CC  144.174 MHz FT8" : "")
        << c.name << "\n"
        << p.screen_dump();
    EXPECT_EQ(p.line(logged_row + 2), c.refusal_shown ? "Not logged: no grid" : "") << c.name;
  }
}

}  // namespace

namespace {

// A digital QSO met by a disk error while a call is being typed (its LOG
// append refused, or its date refused by the QSO journal): the key that
// ends the error's wait goes on into the call, typed as typed.
TEST(DigitalQsos, ADiskErrorWhileACallIsTypedLosesNoKey) {
  Log log;
  log.retrieved = true;
  log.qsos = new_grids("144", 99);  // a LOG file larger than the digital journal
  const size_t log_bytes = file_bytes(log).size();
  struct Case {
    const char* name;
    size_t limit;
    bool logged;
  };
  const Case cases[] = {{"the LOG file refused", log_bytes, false},
                        {"the QSO journal refused", log_bytes + 200, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.files = {{"TEST.QSO", std::string(log_bytes + 300, 'x') + "\r\n<EOH>\r\n"}};
    std::shared_ptr<harness::DiskFullAfter> full;
    Script keys = Script{}.idle(1).meanwhile(
        [&] { full = std::make_shared<harness::DiskFullAfter>(c.limit); });
    keys.type("q2");
    keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q5DD", "EM15", 144'200'000)));
    keys.type("xy").idle(1);
    harness::LoggerRun r = run_logging(log, keys);
    full.reset();
    const harness::ProgramRun& p = r.program;
    EXPECT_EQ(p.line(p.screen().row).substr(0, 16), " Call sign Q2XY_") << p.screen_dump();
    EXPECT_EQ(outcomes(p.file(kJournal)),
              std::vector<DigitalOutcome>{c.logged ? DigitalOutcome::kLogged
                                                   : DigitalOutcome::kNotSaved});
  }
}

// A refusal shown again below newer lines comes with the line that names
// its QSO, even when other lines (worked on another band) stood between.
TEST(DigitalQsos, ARefusalShownAgainNamesItsQso) {
  Log log = busy_log();  // Q1AW worked on 432 already
  std::shared_ptr<harness::DiskFullAfter> full;
  const size_t log_bytes = file_bytes(log).size();
  Script keys = Script{}.idle(1).meanwhile(
      [&] { full = std::make_shared<harness::DiskFullAfter>(log_bytes); });
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q1AW", "FN20", 144'174'000))).idle(6);
  keys.datagram(harness::wsjtx_qso_logged(wsjtx_qso("Q4CC", "", 144'200'000))).idle(1);
  harness::LoggerRun r = run_logging(log, keys);
  full.reset();
  const harness::ProgramRun& p = r.program;
  int refused_row = 0;
  for (int row = 11; row <= 22; ++row) {
    if (p.line(row) == "Not logged: the LOG file could not be written") refused_row = row;
  }
  ASSERT_NE(refused_row, 0) << p.screen_dump();
  EXPECT_EQ(p.line(refused_row - 1), "Digital QSO Q1AW  144.174 MHz FT8") << p.screen_dump();
}

}  // namespace
