// Fuzzes the keys typed on the logging screen of a short log: whatever the
// operator types (long lines, control keys, quotes, function keys, a wait at
// any point) the logger neither crashes nor spins, the LOG file stays whole
// quoted lines of three-line records under its unchanged header, and the
// data files it may rewrite (TILEGEN.INI) stay whole too.
#include <cstdint>
#include <cstdlib>

#include "closing.h"
#include "fuzz_input.h"
#include "harness/logger_run.h"
#include "logging/logging.h"
#include "print/print_menu.h"
#include "score/score.h"

namespace {

const harness::Contest kContest;
const std::vector<kestrel::QsoRecord> kQsos = {{"144", "FN311802 1 - 144", "Q1AW"},
                                               {"432", "FN311805 1 - 432", "Q1AW"},
                                               {"144", "FN201811 2 - 144", "QA3XYZ/FN20"},
                                               {"144", "FN311812 ", "Q2BB"},
                                               {"50", "EM101815 1 - 50", "Q9ZZ"}};

std::string log_bytes() {
  std::vector<std::string> fields = {kContest.title, kContest.start_date, kContest.code};
  for (const kestrel::QsoRecord& q : kQsos)
    fields.insert(fields.end(), {q.band, q.grid_time, q.call});
  return con::encode_fields(fields);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string header =
      con::encode_fields({kContest.title, kContest.start_date, kContest.code});
  fuzz::clear_scratch();
  harness::TempDir::write_at("TEST.LOG", log_bytes());
  harness::TempDir::write_at("BEAM.DAT", con::encode_fields({"Q1AW", "045", "Q9ZZ", ""}));
  harness::TempDir::write_at("EQUIP.DAT",
                             con::encode_fields({"144 MHz", "TX: a", "RX: b", "Ant: c"}));
  harness::TempDir::write_at("FN.SQR", con::encode_fields({"FN20", "FN31", "FN42"}));
  const bool after_the_contest = data[0] & 1;
  const bool printer = data[0] & 2;
  const std::string_view keys(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz::run_in_scratch(
      [&](con::Console& c) -> int {
        auto run = std::make_unique<kestrel::Run>(c);
        harness::fill_log(*run, kContest, kQsos);
        kestrel::set_point_table(run->score, kContest.code);
        run->settings.logging_mode = after_the_contest ? kestrel::LoggingMode::kAfterTheContest
                                                       : kestrel::LoggingMode::kRealTime;
        run->settings.printer_in_use = printer;
        run->settings.base_name = "TEST";
        run->settings.log_file_name = "TEST.LOG";
        run->station.call = "QB5ABC";
        const kestrel::LoggingEnd ended = kestrel::run_logging(*run);
        kestrel::run_print_menu(*run, ended == kestrel::LoggingEnd::kFormFeed);
        return kestrel::close_run(*run);
      },
      fuzz::keys_of(keys));
  fuzz::require_whole_file("TEST.LOG", 3);
  fuzz::require_whole_file("TEST.BAK", 3);
  fuzz::require_whole_file("TILEGEN.INI", 1);
  if (con::read_file("TEST.LOG").value_or("").rfind(header, 0) != 0) std::abort();
  return 0;
}
