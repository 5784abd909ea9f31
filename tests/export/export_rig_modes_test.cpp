// kestrel-export giving each typed QSO the mode its rig was in, from the
// QSO journal: on its Cabrillo line, in ADIF with its frequency, and in
// CATEGORY-MODE over all QSOs; --mode only for QSOs without a rig record.
#include <gtest/gtest.h>

#include "digital/qso_journal.h"
#include "digital/received_qso.h"
#include "export/export_fixture.h"

namespace {

using export_test::fixture;
using export_test::run_export;

int64_t at_1993_06_12(const char* hhmmss) {
  return *kestrel::adif_date_time("19930612", hhmmss);
}

std::string journal_of(const std::vector<kestrel::JournalledQso>& qsos) {
  std::string bytes = "KESTREL journal of the QSOs saved in real time\r\n<EOH>\r\n";
  for (const kestrel::JournalledQso& q : qsos) bytes += kestrel::qso_journal_record_text(q);
  return bytes;
}

// Each QSO line's band and mode: "144 PH".
std::vector<std::string> bands_and_modes(const std::string& cabrillo) {
  std::vector<std::string> found;
  for (size_t at = cabrillo.find("QSO: "); at != std::string::npos;
       at = cabrillo.find("QSO: ", at + 1)) {
    std::string band = cabrillo.substr(at + 5, 5);
    band.erase(0, band.find_first_not_of(' '));
    found.push_back(band + " " + cabrillo.substr(at + 11, 2));
  }
  return found;
}

std::string category_mode(const std::string& cabrillo) {
  const size_t at = cabrillo.find("CATEGORY-MODE: ");
  return cabrillo.substr(at + 15, cabrillo.find('\r', at) - at - 15);
}

const std::string kLog =
    harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW",
                           "144", "FN201810 2 - 144", "Q2XY", "432", "FN421820 1 - 432", "Q3CC"});

TEST(ExportRigModes, EachTypedQsoGoesOutInItsRigsMode) {
  struct Case {
    const char* what;
    std::vector<kestrel::JournalledQso> journal;
    std::vector<std::string> lines;
    std::string category;
  } cases[] = {
      {"a USB and a CW QSO, the third without a rig record: MIXED",
       {{"Q1AW", "144", "FN31", at_1993_06_12("180230"), 144'200'000, "USB"},
        {"Q2XY", "144", "FN20", at_1993_06_12("181005"), 144'050'000, "CW"}},
       {"144 PH", "144 CW", "432 PH"},
       "MIXED"},
      {"every QSO CW by the rig",
       {{"Q1AW", "144", "FN31", at_1993_06_12("180230"), 144'050'000, "CWR"},
        {"Q2XY", "144", "FN20", at_1993_06_12("181005"), 144'050'000, "CW"},
        {"Q3CC", "432", "FN42", at_1993_06_12("182059"), 432'200'200, "CW"}},
       {"144 CW", "144 CW", "432 CW"},
       "CW"},
      {"FM, a data mode and a mode of no known kind (--mode stands)",
       {{"Q1AW", "144", "FN31", at_1993_06_12("180230"), 146'520'000, "FMN"},
        {"Q2XY", "144", "FN20", at_1993_06_12("181005"), 144'174'000, "PKTUSB"},
        {"Q3CC", "432", "FN42", at_1993_06_12("182000"), 432'100'000, "DSB"}},
       {"144 FM", "144 DG", "432 PH"},
       "MIXED"},
      {"a record whose QSO was changed since (another minute) matches nothing",
       {{"Q2XY", "144", "FN20", at_1993_06_12("181105"), 144'050'000, "CW"}},
       {"144 PH", "144 PH", "432 PH"},
       "SSB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const export_test::ExportRun r = run_export(
        {{"T.LOG", kLog}, {"NAME.DAT", fixture("NAME.DAT")}, {"T.QSO", journal_of(c.journal)}},
        {"--mode", "PH", "T"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string cabrillo = r.dir->read("T.CBR");
    EXPECT_EQ(bands_and_modes(cabrillo), c.lines);
    EXPECT_EQ(category_mode(cabrillo), c.category);
  }
}

TEST(ExportRigModes, AdifCarriesTheRigsModeAndFrequency) {
  const export_test::ExportRun r = run_export(
      {{"T.LOG", kLog},
       {"NAME.DAT", fixture("NAME.DAT")},
       {"T.QSO",
        journal_of({{"Q1AW", "144", "FN31", at_1993_06_12("180230"), 144'200'000, "USB"},
                    {"Q2XY", "144", "FN20", at_1993_06_12("181005"), 144'174'000, "PKTUSB"}})}},
      {"--adif", "--mode", "CW", "T"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string adif = r.dir->read("T.ADI");
  EXPECT_NE(
      adif.find("<BAND:2>2m <MODE:3>SSB <SUBMODE:3>USB <FREQ:10>144.200000 <GRIDSQUARE:4>FN31 "),
      std::string::npos)
      << adif;
  EXPECT_NE(adif.find("<BAND:2>2m <FREQ:10>144.174000 <GRIDSQUARE:4>FN20 "), std::string::npos)
      << "a data mode of the rig names no MODE: " << adif;
  EXPECT_NE(adif.find("<BAND:4>70cm <MODE:2>CW <GRIDSQUARE:4>FN42 "), std::string::npos)
      << "--mode without a rig record: " << adif;
}

}  // namespace
