// HEADINGS's start: the data files made when missing, the station call
// sign, the banner, and BEAM.DAT loaded into the table.
#include <optional>
#include <vector>

#include "beam_file.h"
#include "entries.h"
#include "records.h"
#include "screens.h"

namespace headings {
namespace {

// An empty file and an unreadable one give the same empty call, so start_up goes on to the banner
// either way; only the first item of the file is used.
std::string read_station_call() {
  if (con::file_size(kNameFile) <= 0) return "";
  std::optional<std::vector<std::string>> items = con::read_items(kNameFile);
  return items && !items->empty() ? items->front() : "";
}

void show_banner(con::Console& c) {
  con::clear_screen(c);
  con::locate(c, 4, 13);
  con::print(c, "HEADINGS.EXE  ver 3.0");
  con::locate(c, 7, 5);
  con::print(c, "Beam heading program for use with KESTREL and other logging programs.");
  two_second_pause(c);
  two_second_pause(c);
}

// Reads BEAM.DAT into the table; returns what the operator must know about
// the file before editing it, one line each.
std::vector<std::string> load_table(Headings& h, bool file_created) {
  std::vector<std::string> notices;
  if (!file_created) notices.push_back("BEAM.DAT cannot be created here: records cannot be saved.");
  std::optional<std::vector<std::string>> items = con::read_items(kBeamFile);
  // This return comes before any field of h is set, so the table and its flags keep the values
  // they had on entry.
  if (!items) {
    notices.push_back("BEAM.DAT cannot be read: the table starts empty.");
    return notices;
  }
  BeamLoad load = beam_from_items(*items);
  h.table = load.table;
  // The flag decides how store_new_record writes: in step, it appends; otherwise it rewrites the
  // whole table. Appending after a record without a heading would put the new call sign where that
  // heading is missing.
  h.file_in_step = !load.more_than_table && !load.incomplete_record;
  // Makes the first whole write copy BEAM.DAT to the backup before replacing it; if the copy
  // fails, nothing is rewritten.
  h.records_past_table = load.more_than_table;
  if (load.more_than_table) {
    notices.push_back("BEAM.DAT holds more than 100 records: only the first 100 are used.");
    notices.push_back("The whole file is kept as BEAM.BAK at the first save.");
  }
  if (load.incomplete_record) {
    notices.push_back("The last record in BEAM.DAT has no heading: it is taken as empty.");
  }
  return notices;
}

void load_screen(con::Console& c, Headings& h, bool file_created) {
  con::clear_screen(c);
  con::new_line(c);
  please_wait(c, "File being read from disk");
  std::vector<std::string> notices = load_table(h, file_created);
  if (notices.empty()) return;
  con::new_line(c);
  for (const std::string& notice : notices) {
    con::tab(c, 5);
    con::print(c, notice, con::End::kLine);
  }
  con::new_line(c);
  con::tab(c, 5);
  con::print(c, "Hit a key");
  con::wait_key(c);
}

}  // namespace

void start_up(con::Console& c, Headings& h) {
  con::colour(c, con::kNormalText);
  // Both files are made before either is read, so on a first run they are found empty. The result
  // is kept until load_screen, because the banner would clear a notice shown now.
  const bool beam_created = con::touch_file(kBeamFile);
  con::touch_file(kNameFile);
  h.station_call = read_station_call();
  show_banner(c);
  load_screen(c, h, beam_created);
}

}  // namespace headings
