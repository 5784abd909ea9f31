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

// The result is dereferenced unchecked, so hhmmss has to be a time adif_date_time accepts, six
// digits such as "180230".
int64_t at_1993_06_12(const char* hhmmss) {
  return *kestrel::adif_date_time("19930612", hhmmss);
}

// Each QSO line's band and mode: "144 PH".
std::vector<std::string> bands_and_modes(const std::string& cabrillo) {
  std::vector<std::string> found;
  // In "QSO:   144 PH ..." the frequency token is right-aligned in columns 5 to 9 and a space
  // follows, so the two mode letters start at 11 for a token of any width.
  for (const std::string& line : export_test::qso_lines_in(cabrillo))
    found.push_back(export_test::band_token_of_line(line) + " " + line.substr(11, 2));
  return found;
}

std::string category_mode(const std::string& cabrillo) {
  const size_t at = cabrillo.find("CATEGORY-MODE: ");
  // 15 is the length of "CATEGORY-MODE: "; the value runs from there to the carriage return that
  // ends the header line.
  return cabrillo.substr(at + 15, cabrillo.find('\r', at) - at - 15);
}

// Three header fields, then three per QSO: band, grid with hhmm and serial, call. The log holds
// minutes only (1802, 1810, 1820), while the journal times below carry seconds.
const std::string kLog =
    harness::quoted_lines({"1993 June QSO Party", "06/12", "2", "144", "FN311802 1 - 144", "Q1AW",
                           "144", "FN201810 2 - 144", "Q2XY", "432", "FN421820 1 - 432", "Q3CC"});

// A journal record matches within the QSO's minute: 182059 still belongs to the 1820 QSO, but
// 181105 misses the one at 1810. The category names one mode only if all three lines share it, and
// PH alone reads SSB there.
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
    // The journal goes by the log's base name, T.QSO beside T.LOG. --mode PH is what shows on a
    // line whose QSO has no matching record or an unknown rig mode.
    const export_test::ExportRun r =
        run_export({{"T.LOG", kLog},
                    {"NAME.DAT", fixture("NAME.DAT")},
                    {"T.QSO", export_test::qso_journal_bytes(c.journal)}},
                   {"--mode", "PH", "T"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string cabrillo = r.dir->read("T.CBR");
    EXPECT_EQ(bands_and_modes(cabrillo), c.lines);
    EXPECT_EQ(category_mode(cabrillo), c.category);
  }
}

TEST(ExportRigModes, AdifCarriesTheRigsModeAndFrequency) {
  // --mode CW differs from both rig modes, so a CW in the output can only come from the fallback.
  const export_test::ExportRun r = run_export(
      {{"T.LOG", kLog},
       {"NAME.DAT", fixture("NAME.DAT")},
       {"T.QSO", export_test::qso_journal_bytes(
                     {{"Q1AW", "144", "FN31", at_1993_06_12("180230"), 144'200'000, "USB"},
                      {"Q2XY", "144", "FN20", at_1993_06_12("181005"), 144'174'000, "PKTUSB"}})}},
      {"--adif", "--mode", "CW", "T"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string adif = r.dir->read("T.ADI");
  // 144'200'000 Hz goes out in MHz with six decimals, ten characters, hence FREQ:10.
  EXPECT_NE(
      adif.find("<BAND:2>2m <MODE:3>SSB <SUBMODE:3>USB <FREQ:10>144.200000 <GRIDSQUARE:4>FN31 "),
      std::string::npos)
      << adif;
  // FREQ directly after BAND proves that no MODE stands between them, not even the CW of --mode.
  EXPECT_NE(adif.find("<BAND:2>2m <FREQ:10>144.174000 <GRIDSQUARE:4>FN20 "), std::string::npos)
      << "a data mode of the rig names no MODE: " << adif;
  // GRIDSQUARE directly after MODE shows that a QSO without a rig record gets no FREQ.
  EXPECT_NE(adif.find("<BAND:4>70cm <MODE:2>CW <GRIDSQUARE:4>FN42 "), std::string::npos)
      << "--mode without a rig record: " << adif;
}

}  // namespace
