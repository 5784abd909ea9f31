// The LOG file: probe, header, the synced per-QSO append, the reader, the
// atomic rewrite and the exact back-up copy.
#include "data/log_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "records.h"

namespace kestrel {
namespace {

// This is the order of the fields in the file, for appends and rewrites alike. read_log_records
// fills its records in the same order, so the two must change together.
std::vector<std::string> fields_of(const QsoRecord& r) {
  return {r.band, r.grid_time, r.call};
}

}  // namespace

LogContents read_log_records(std::string_view bytes) {
  std::vector<std::string> items = con::parse_items(bytes);
  LogFault fault;
  fault.records_in_file = static_cast<long long>(items.size()) / kFieldsPerRecord;
  fault.lines_left = static_cast<long long>(items.size()) % kFieldsPerRecord;
  LogContents contents;
  // A faulty log yields its fault and no records, never a partial list. Settling this first also
  // matters to the loop below, which reads at + 1 and at + 2 without checking: seven items would
  // make two records with one line left.
  if (fault.too_many_qsos() || fault.ends_inside_record()) {
    contents.fault = fault;
    return contents;
  }
  contents.records.reserve(static_cast<size_t>(fault.records_in_file));
  for (size_t at = 0; at < items.size(); at += kFieldsPerRecord)
    contents.records.push_back(
        {std::move(items[at]), std::move(items[at + 1]), std::move(items[at + 2])});
  return contents;
}

LogContents read_log_file(const std::string& log_file_name) {
  std::optional<std::string> bytes = con::read_file(log_file_name);
  if (!bytes) return {{}, LogFault{.unreadable = true}};
  return read_log_records(*bytes);
}

void take_log_records(LogTables& log, std::vector<QsoRecord> records) {
  // Counted before record 0 is put in front, so the size is that of the file's own records, header
  // included.
  log.next_record = kHeaderRecord + static_cast<int>(records.size());
  records.insert(records.begin(), QsoRecord{});  // record 0, never used
  // An empty file brings no header, so blank records fill the places below the first QSO and the
  // header's place can still be indexed.
  if (records.size() < kFirstQsoRecord) records.resize(kFirstQsoRecord);
  log.records = std::move(records);
  // Indexing comes last, once next_record and the new records are both in place.
  index_log(log);
}

bool log_is_read_only(const std::string& log_file_name) {
  struct stat st {};
  // A log that cannot be looked up, such as one not yet created, does not count as read-only.
  if (::stat(log_file_name.c_str(), &st) != 0) return false;
  // A file marked read-only is kept so even for the system administrator.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::access(log_file_name.c_str(), W_OK) != 0;
}

long long probe_log(const std::string& log_file_name) {
  con::touch_file(log_file_name);
  return std::max(con::file_size(log_file_name), 0LL);
}

bool log_holds_a_qso(const std::string& log_file_name) {
  std::optional<std::vector<std::string>> items = con::read_items(log_file_name);
  // An unreadable log counts as holding a QSO. Otherwise the items must fill two records, the
  // header and one QSO; their content is not examined.
  return !items || items->size() >= 2 * kFieldsPerRecord;
}

bool log_is_header_alone(const std::string& log_file_name) {
  const LogContents contents = read_log_file(log_file_name);
  // An empty file has no records and a damaged one has a fault, so neither passes as a header
  // alone.
  return !contents.fault && contents.records.size() == 1;
}

bool create_header(const std::string& log_file_name, const LogTables& log) {
  // A file with anything in it is left as it is and reported as success, so a repeated call adds
  // no second header.
  if (con::file_size(log_file_name) > 0) return true;
  return con::append_fields(log_file_name, fields_of(log.records[kHeaderRecord]));
}

bool append_qso(const std::string& log_file_name, const LogTables& log, int record) {
  // The header is refused here, being create_header's to write. The QSO must already stand in
  // log.records at this index, since its fields are taken from there.
  if (record < kFirstQsoRecord || record > kLastRecord) return false;
  if (log_is_read_only(log_file_name)) return false;
  return con::append_fields(log_file_name, fields_of(log.records[record]));
}

bool rewrite_log(const std::string& log_file_name, const LogTables& log) {
  // A new file in its place would make a read-only log writable behind the
  // operator's back.
  if (log_is_read_only(log_file_name)) return false;
  std::vector<std::string> fields;
  for (int r = kHeaderRecord; r <= last_qso_record(log); ++r) {
    // fields_of returns fresh copies, so moving the strings out leaves the log's own records
    // intact.
    for (std::string& f : fields_of(log.records[r])) fields.push_back(std::move(f));
  }
  return con::rewrite_fields(log_file_name, fields);
}

bool backup_log(const std::string& log_file_name, const std::string& backup_file_name) {
  // The copy is made from the file and not from the tables in memory, so it holds only what has
  // been written to the log.
  return con::copy_file_exact(log_file_name, backup_file_name);
}

}  // namespace kestrel
