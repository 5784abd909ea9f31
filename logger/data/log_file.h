// The LOG file, the durable copy of the QSO table: probe, create the header,
// append one QSO (synced before it returns), read, rewrite, back-up. Every
// function takes the table and the file name; none draws on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/log_names.h"
#include "data/log_tables.h"

namespace kestrel {

// A LOG file that exists and is marked read-only or cannot be written by
// this program: nothing is appended to it and it is not rewritten.
bool log_is_read_only(const std::string& log_file_name);

// A LOG record is three quoted lines, the fields of a QsoRecord in order;
// the header record comes first.
constexpr int kFieldsPerRecord = 3;
// The most QSOs the QSO table holds (every record but the header).
constexpr int kQsosHeld = kLastRecord - kHeaderRecord;

// A LOG file the logger cannot take whole, and so what was read of it and
// what was not.
struct LogFault {
  bool unreadable = false;        // the file could not be read from disk
  long long records_in_file = 0;  // whole records, the header counted
  long long lines_left = 0;       // lines after the last whole record

  // More QSOs than the QSO table holds.
  bool too_many_qsos() const { return records_in_file > kLastRecord; }
  // No whole record, or lines left after the last one.
  bool ends_inside_record() const { return records_in_file == 0 || lines_left != 0; }
  // Whole records taken into the table, the header counted.
  long long records_read() const { return too_many_qsos() ? kLastRecord : records_in_file; }
  // QSOs of the file the table could not take.
  long long qsos_not_read() const { return too_many_qsos() ? records_in_file - kLastRecord : 0; }
};

// What a LOG file holds: its records in file order (the header first), or
// the fault that keeps the logger from taking it.
struct LogContents {
  std::vector<QsoRecord> records;
  std::optional<LogFault> fault;
};

// The records of a LOG file's bytes. A text that is not whole records of
// three lines, or holds more QSOs than the table, gives the fault instead.
LogContents read_log_records(std::string_view bytes);
// The same for the file itself; a file that cannot be read is a fault too.
LogContents read_log_file(const std::string& log_file_name);
// Puts the records read into the QSO table (record 1 the header) and sets
// the next-record index after the last of them, and indexes them.
void take_log_records(LogTables& log, std::vector<QsoRecord> records);

// Length in bytes of the LOG file; creates an empty one when there is none.
long long probe_log(const std::string& log_file_name);
// True when the file holds at least the header and one whole QSO record
// (or cannot be read, which the load then reports): a short file left by a
// power cut after the first QSO is a log, not an empty name.
bool log_holds_a_qso(const std::string& log_file_name);
// True when the file is one whole header record and nothing more: a log
// named and left before its first QSO (or a rover's grid log made by its
// move), retrieved as a log of 0 QSOs.
bool log_is_header_alone(const std::string& log_file_name);
// Writes the header record when the file is empty.
bool create_header(const std::string& log_file_name, const LogTables& log);
// Appends QSO record `record` and syncs it to disk.
bool append_qso(const std::string& log_file_name, const LogTables& log, int record);
// Writes records 1 to the last QSO record atomically.
bool rewrite_log(const std::string& log_file_name, const LogTables& log);
// The back-up as an exact copy of the LOG file on disk.
bool backup_log(const std::string& log_file_name, const std::string& backup_file_name);

// The totals of a log just read (records 1 to the last QSO record): the old
// "220" band name, the bands in use, and the QSO and grid counts.
void total_loaded_log(LogTables& log);

}  // namespace kestrel
