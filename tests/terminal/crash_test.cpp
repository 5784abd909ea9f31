// The logger killed outright (SIGKILL, as a power cut stops it) at random
// moments of real-time logging in a real terminal: while a call or a grid
// is typed, right after a QSO is confirmed, while a log change is saved.
// After every kill the LOG file must load, hold every QSO the logger had
// confirmed on the screen, in order, and nothing half-written; the next run
// retrieves it and logs on. KESTREL_CRASH_KILLS sets the number of kills
// (a long run: a few hundred), KESTREL_CRASH_SEED repeats a run's moments.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

#include "records.h"
#include "terminal/tmux_run.h"

namespace {

using terminal::TmuxRun;

constexpr const char* kLogFile = "CRASH.LOG";
// The header's title and start date come from the clock; the contest is fixed.
constexpr const char* kContestTitle = " June QSO Party";
constexpr const char* kContestCode = "2";
const std::string kNameDat = harness::quoted_lines({"QB5ABC", "", "", "", "FN31", "", "CT"});

struct Qso {
  std::string call;
  std::string grid;
  bool operator==(const Qso&) const = default;
};

long env_number(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text ? std::atol(text) : fallback;
}

// The QSOs of a LOG file checked as the load checks it; nullopt (and the
// reason) when it would not load or holds anything the logger never writes.
std::optional<std::vector<Qso>> loaded_qsos(const std::string& bytes, std::string& why) {
  const std::vector<std::string> items = con::parse_items(bytes);
  if (con::encode_fields(items) != bytes) {
    why = "not whole quoted lines";
    return std::nullopt;
  }
  if (items.size() < 3 || items.size() % 3 != 0) {
    why = "ends in the middle of a record";
    return std::nullopt;
  }
  if (items[0].find(kContestTitle) != 4 || items[1].size() != 5 || items[2] != kContestCode) {
    why = "header record changed";
    return std::nullopt;
  }
  std::vector<Qso> qsos;
  for (size_t i = 3; i < items.size(); i += 3) {
    const std::string& field = items[i + 1];
    const bool plain = field.size() == 9 && field.back() == ' ';
    const bool marker = field.size() > 9 && field.back() != ' ';
    if (items[i] != "144" || !(plain || marker)) {
      why = "damaged QSO record " + std::to_string(i / 3);
      return std::nullopt;
    }
    qsos.push_back({items[i + 2], field.substr(0, 4)});
  }
  return qsos;
}

class CrashRun {
 public:
  explicit CrashRun(unsigned seed) : random_(seed) {}
  // The first run retrieves a log of these QSOs on 144 MHz.
  CrashRun(unsigned seed, const std::vector<Qso>& retrieved) : random_(seed), on_disk_(retrieved) {
    std::vector<std::string> fields{"1993" + std::string(kContestTitle), "06/12", kContestCode};
    for (size_t q = 0; q < retrieved.size(); ++q) {
      fields.insert(fields.end(), {"144", retrieved[q].grid + "1800" + (q == 0 ? " 1 - 144" : " "),
                                   retrieved[q].call});
    }
    log_bytes_ = con::encode_fields(fields);
  }

  // One run of the logger up to its call-sign prompt, a few QSOs, then the
  // kill at a moment drawn at random, and the check of the LOG file.
  void session() {
    harness::Files files = {{"NAME.DAT", kNameDat}};
    if (!log_bytes_.empty()) files[kLogFile] = log_bytes_;
    TmuxRun run(KESTREL_BIN, files, terminal::kestrel_args());
    start(run);
    if (testing::Test::HasFatalFailure()) return;
    pid_ = run.program_pid();  // known before the kill, so that it can land at once
    ASSERT_GT(pid_, 0) << run.screen();
    for (int n = pick(0, 2); n > 0; --n) log_qso(run, true);
    switch (pick(0, 4)) {
      case 0:
        type_part_of_a_call(run);
        break;
      case 1:
        type_part_of_a_grid(run);
        break;
      case 2:
      case 3:
        log_qso(run, false);
        break;  // killed right after the confirmation
      default:
        save_a_change(run);
        break;
    }
    kill_program(run);
    check_log(run);
  }

  int qsos_in_log() const { return static_cast<int>(on_disk_.size()); }
  long qsos_checked() const { return qsos_checked_; }
  // Kills while a confirmed QSO or a saved change was under way: found
  // already on disk, or not yet.
  int kills_after_the_save() const { return kills_after_the_save_; }
  int kills_before_the_save() const { return kills_before_the_save_; }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // The kill lands at once or within a few milliseconds of the last key.
  void short_random_wait() {
    const int microseconds = pick(0, 3) == 0 ? 0 : pick(0, 8000);
    if (microseconds > 0) std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
  }

  void wait_for(TmuxRun& run, const std::string& text) {
    ASSERT_TRUE(run.wait_for(text)) << "waiting for " << text << ":\n" << run.screen();
  }

  void answer(TmuxRun& run, const std::string& typed, bool enter, const std::string& next) {
    run.type(typed);
    if (enter) run.keys({"Enter"});
    if (!next.empty()) wait_for(run, next);
  }

  void start(TmuxRun& run) {
    wait_for(run, "Printer being used");
    answer(run, "", true, "Do you want to change any of the above");
    answer(run, "", true, "Enter Disk Filename");
    answer(run, "crash", true, "1 - Real time logging");
    run.type("1");
    if (log_bytes_.empty()) {
      wait_for(run, "1 - Start Logging Program using file CRASH.LOG");
      answer(run, "1", false, "Enter which contest");
      answer(run, "2", false, "Band in MHz =");
      answer(run, "144", true, "Call sign >");
    } else {
      answer(run, "", false, "2 - Retrieve file CRASH.LOG");
      answer(run, "2", false, "Call sign >");
    }
  }

  Qso next_qso() {
    ++serial_;
    std::string call = "Q1";
    for (int n = serial_, k = 0; k < 3; ++k, n /= 26) call += static_cast<char>('A' + n % 26);
    return {call, serial_ % 3 == 0 ? "FN31" : "FN20"};
  }

  // One QSO to the confirmation; with `seen` the test waits until the
  // logging screen shows it counted, so that it must be on disk.
  void log_qso(TmuxRun& run, bool seen) {
    const Qso q = next_qso();
    answer(run, q.call, true, "Grid Square =");
    answer(run, q.grid, true, "QSO complete  Y  or  [ Enter ]");
    in_flight_ = on_disk_;
    in_flight_->push_back(q);
    answer(run, "y", true, "");
    if (!seen) return short_random_wait();
    wait_for(run, "Total QSOs = " + std::to_string(in_flight_->size()));
    on_disk_ = *in_flight_;
    in_flight_.reset();
    // The erased QSO rows mean the prompt is back for the next call.
    for (int i = 0; i < 300 && run.screen().find("UTC Time of QSO") != std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  void type_part_of_a_call(TmuxRun& run) {
    run.type(next_qso().call.substr(0, static_cast<size_t>(pick(1, 4))));
    short_random_wait();
  }

  void type_part_of_a_grid(TmuxRun& run) {
    const Qso q = next_qso();
    answer(run, q.call, true, "Grid Square =");
    run.type(q.grid.substr(0, static_cast<size_t>(pick(0, 4))));
    short_random_wait();
  }

  // Log editing: the call of a logged QSO changed, then the save of the
  // whole LOG file, killed while it may be under way.
  void save_a_change(TmuxRun& run) {
    if (on_disk_.empty()) return log_qso(run, false);
    const size_t which = static_cast<size_t>(pick(0, static_cast<int>(on_disk_.size()) - 1));
    const Qso changed{next_qso().call, on_disk_[which].grid};
    answer(run, "c", true, "Done [ Enter ]");
    answer(run, "2", false, "Enter call of station to be changed");
    answer(run, on_disk_[which].call, true, "Enter band of that call");
    answer(run, "144", true, "5 - Done changes");
    answer(run, "3", false, "Enter correct call");
    // Keys typed ahead wait in the terminal: the change screen comes back,
    // 5 leaves it, Enter leaves the edit menu.
    answer(run, changed.call, true, "");
    answer(run, "5", true, "Save changes");
    in_flight_ = on_disk_;
    (*in_flight_)[which] = changed;
    answer(run, "y", true, "");
    short_random_wait();
  }

  void kill_program(TmuxRun& run) {
    ASSERT_EQ(::kill(pid_, SIGKILL), 0);
    wait_for(run, "[exit 137");
  }

  // The LOG file after the kill: whole, and the QSOs confirmed before it
  // (with the QSO or the change under way either in or out).
  void check_log(TmuxRun& run) {
    if (!run.has_file(kLogFile)) return;
    const std::string bytes = run.file(kLogFile);
    if (bytes.empty()) return log_bytes_.clear();  // killed before the contest was chosen
    std::string why;
    std::optional<std::vector<Qso>> qsos = loaded_qsos(bytes, why);
    ASSERT_TRUE(qsos) << why << ":\n" << bytes;
    const bool as_confirmed = *qsos == on_disk_;
    const bool with_the_last = in_flight_ && *qsos == *in_flight_;
    if (in_flight_ && on_disk_ != *in_flight_)
      ++(with_the_last ? kills_after_the_save_ : kills_before_the_save_);
    ASSERT_TRUE(as_confirmed || with_the_last) << "the LOG file holds " << qsos->size() << " QSOs, "
                                               << on_disk_.size() << " were confirmed:\n"
                                               << bytes;
    on_disk_ = *qsos;
    in_flight_.reset();
    qsos_checked_ += static_cast<long>(on_disk_.size());
    // A log without a QSO (a header alone, or one the kill cut short) is
    // not carried on: the test starts a new one.
    log_bytes_ = on_disk_.empty() ? "" : bytes;
  }

  std::mt19937 random_;
  int pid_ = -1;                               // the logger of the session
  std::string log_bytes_;                      // the LOG file carried to the next run
  std::vector<Qso> on_disk_;                   // QSOs confirmed on the screen, in order
  std::optional<std::vector<Qso>> in_flight_;  // the log with the QSO or change under way
  int serial_ = 0;
  long qsos_checked_ = 0;  // QSOs found in place, over all kills
  int kills_after_the_save_ = 0;
  int kills_before_the_save_ = 0;
};

unsigned crash_seed() {
  return static_cast<unsigned>(env_number("KESTREL_CRASH_SEED", std::random_device{}()));
}

void survive_kills(CrashRun& crash, long kills) {
  for (long k = 0; k < kills; ++k) {
    crash.session();
    if (testing::Test::HasFatalFailure()) return;
  }
  std::printf(
      "crash test: %ld kills survived (%d with a QSO or change just saved, %d before it was), %ld "
      "QSOs checked in "
      "place, %d QSOs in the log at the end\n",
      kills, crash.kills_after_the_save(), crash.kills_before_the_save(), crash.qsos_checked(),
      crash.qsos_in_log());
}

TEST(CrashTest, EveryKillLeavesALogThatLoadsWithEveryConfirmedQso) {
  const unsigned seed = crash_seed();
  SCOPED_TRACE("KESTREL_CRASH_SEED=" + std::to_string(seed));
  CrashRun crash(seed);
  survive_kills(crash, env_number("KESTREL_CRASH_KILLS", 40));
}

// A big station's log, past the 1109 QSOs the logger once held: a tenth of
// the kills, from a retrieved log of 2000 QSOs.
TEST(CrashTest, KillsOnALogRetrievedWith2000Qsos) {
  const unsigned seed = crash_seed();
  SCOPED_TRACE("KESTREL_CRASH_SEED=" + std::to_string(seed));
  std::vector<Qso> retrieved;
  for (int s = 0; s < 2000; ++s) {
    retrieved.push_back({std::string("Q2") + static_cast<char>('A' + s % 26) +
                             static_cast<char>('A' + s / 26 % 26) +
                             static_cast<char>('A' + s / 676),
                         "FN20"});
  }
  CrashRun crash(seed, retrieved);
  survive_kills(crash, std::max(env_number("KESTREL_CRASH_KILLS", 40) / 10, 4L));
}

}  // namespace
