// The LOG file: probe, header, the synced per-QSO append, the atomic rewrite
// and the exact back-up copy. The load with its screens is in log_load.cpp.
#include "data/log_file.h"

#include <algorithm>

#include "records.h"

namespace kestrel {
namespace {

std::vector<std::string> fields_of(const QsoRecord& r) {
  return {r.band, r.grid_time, r.call};
}

std::string backup_name(const Run& run) {
  return run.settings.base_name + ".BAK";
}

}  // namespace

long long probe_log(const std::string& log_file_name) {
  con::touch_file(log_file_name);
  return std::max(con::file_size(log_file_name), 0LL);
}

bool create_header(Run& run) {
  const std::string& name = run.settings.log_file_name;
  if (con::file_size(name) > 0) return true;
  return con::append_fields(name, fields_of(run.log.records[kHeaderRecord]));
}

bool append_qso(Run& run, int record) {
  if (record < kFirstQsoRecord || record > kLastRecord) return false;
  return con::append_fields(run.settings.log_file_name, fields_of(run.log.records[record]));
}

bool rewrite_log(Run& run) {
  std::vector<std::string> fields;
  for (int r = kHeaderRecord; r < run.log.next_record && r <= kLastRecord; ++r) {
    for (std::string& f : fields_of(run.log.records[r])) fields.push_back(std::move(f));
  }
  return con::rewrite_fields(run.settings.log_file_name, fields);
}

bool backup_log(Run& run) {
  return con::copy_file_exact(run.settings.log_file_name, backup_name(run));
}

}  // namespace kestrel
