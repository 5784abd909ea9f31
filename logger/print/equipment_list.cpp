// The equipment list: transmitter, receiver and antenna of every band worked,
// as the equipment-list editor keeps them in EQUIP.DAT.
#include "print/equipment_list.h"

#include <array>
#include <vector>

#include "records.h"

namespace kestrel {
namespace {

using con::End;

constexpr int kEquipmentRecordsMax = 20;  // the table the logger holds
constexpr int kItemsPerRecord = 4;        // band, TX, RX, antenna
constexpr int kRecordsLookedAt = 11;

using EquipmentRecord = std::array<std::string, kItemsPerRecord>;

// EQUIP.DAT in groups of four items, as far as the table holds; an
// incomplete last record keeps the items it has.
std::vector<EquipmentRecord> read_equipment() {
  std::vector<EquipmentRecord> records;
  const std::vector<std::string> items =
      con::read_items("EQUIP.DAT").value_or(std::vector<std::string>{});
  for (size_t i = 0; i < items.size() && records.size() < kEquipmentRecordsMax;
       i += kItemsPerRecord) {
    EquipmentRecord record;
    for (size_t k = 0; k < kItemsPerRecord && i + k < items.size(); ++k) record[k] = items[i + k];
    records.push_back(record);
  }
  return records;
}

}  // namespace

void print_equipment_list(Run& run) {
  con::Console& c = run.console;
  con::clear_screen(c);
  const std::vector<EquipmentRecord> records = read_equipment();
  con::lnew_line(c);
  con::lnew_line(c);
  lprint_tab(c, 10, "Equipment list");
  lprint_tab(c, 30, run.station.call, End::kLine);
  con::lnew_line(c);
  con::lnew_line(c);
  const size_t looked_at = std::min<size_t>(records.size(), kRecordsLookedAt);
  for (int b = 1; b <= kBandCount; ++b) {
    if (run.log.band_in_use[b] != 1) continue;
    const std::string band = band_text_of(run.log, b);
    for (size_t e = 0; e < looked_at; ++e) {
      if (records[e][0].rfind(band, 0) != 0) continue;
      for (const std::string& line : records[e]) con::lprint(c, line, End::kLine);
      con::lnew_line(c);
    }
  }
  con::form_feed(c);
}

}  // namespace kestrel
