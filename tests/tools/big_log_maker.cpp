// Writes the tests' generated June QSO Party log of N QSOs (at most 9999)
// to a LOG file, for measurements of the real logger on a big log; with a
// journal file named too, its journal of digital QSOs as the logger writes
// it when every QSO came from WSJT-X (received, logged, settled-up-to
// points):
//   big_log_maker BIG.LOG 9999 [BIG.DIG]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "digital/journal.h"
#include "digital/journal_start.h"
#include "harness/big_log.h"

namespace {

bool write_journal(const std::string& path, const std::vector<kestrel::QsoRecord>& qsos) {
  std::ofstream(path, std::ios::binary) << kestrel::journal_header_text();
  for (size_t i = 0; i < qsos.size(); ++i) {
    kestrel::ReceivedQso q;
    q.call = qsos[i].call;
    q.grid = kestrel::grid_of(qsos[i]);
    q.mode = "FT8";
    q.frequency_hz = 144174000;
    q.time_on = 1686420000 + 60 * static_cast<int64_t>(i);
    q.time_off = *q.time_on + 45;
    const long long before = con::file_size(path);
    std::ofstream(path, std::ios::binary | std::ios::app)
        << kestrel::journal_record_text({q, kestrel::DigitalOutcome::kReceived, "", "", ""})
        << kestrel::journal_record_text({q, kestrel::DigitalOutcome::kLogged, qsos[i].call,
                                         qsos[i].band, kestrel::time_of(qsos[i])});
    if (before / kestrel::kSettledPointEvery !=
            con::file_size(path) / kestrel::kSettledPointEvery &&
        !kestrel::append_settled_point(path))
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int qsos = argc == 3 || argc == 4 ? std::atoi(argv[2]) : 0;
  if (qsos < 1 || qsos > 9999) {
    std::fprintf(stderr, "usage: big_log_maker FILE QSOS (1 to 9999) [JOURNAL]\n");
    return 2;
  }
  const std::vector<kestrel::QsoRecord> log = harness::big_log(qsos);
  const std::string bytes = harness::big_log_file(log);
  std::FILE* out = std::fopen(argv[1], "wb");
  const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  if (out && std::fclose(out) != 0) return 1;
  if (argc == 4 && !write_journal(argv[3], log)) return 1;
  return written ? 0 : 1;
}
