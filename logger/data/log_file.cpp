// The LOG file: probe, header, the synced per-QSO append, the atomic rewrite
// and the exact back-up copy. The load with its screens is in log_load.cpp.
#include "data/log_file.h"

#include <sys/stat.h>
#include <unistd.h>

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

bool log_is_read_only(const std::string& log_file_name) {
  struct stat st {};
  if (::stat(log_file_name.c_str(), &st) != 0) return false;
  // A file marked read-only is kept so even for the system administrator.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::access(log_file_name.c_str(), W_OK) != 0;
}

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
  if (log_is_read_only(run.settings.log_file_name)) return false;
  return con::append_fields(run.settings.log_file_name, fields_of(run.log.records[record]));
}

bool rewrite_log(Run& run) {
  // A new file in its place would make a read-only log writable behind the
  // operator's back.
  if (log_is_read_only(run.settings.log_file_name)) return false;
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
