// kestrel-export's warnings on options that do not fit the log, each on a
// line of its own while the file is written as asked, and --location.
#include <gtest/gtest.h>

#include "export/export_fixture.h"

namespace {

using export_test::fixture;
using export_test::run_export;

// NAME.DAT of the fixtures with its ARRL section (WMA) left empty.
std::string name_dat_without_section() {
  // The last quoted WMA is the one emptied. Its five characters, quotes included, become an empty
  // quoted item, so the number of items in NAME.DAT stays the same and later items don't shift.
  std::string name_dat = fixture("NAME.DAT");
  name_dat.replace(name_dat.rfind("\"WMA\""), 5, "\"\"");
  return name_dat;
}

TEST(ExportWarnings, EachInconsistencyOnALineAndTheFileStillWritten) {
  // Both 2M and 144 on the command line must give this text, which names the band 2M either way.
  const std::string band_2m =
      "kestrel-export: --band 2M: 4 QSO lines of other bands (432, 50, 222, 1.2G) written and "
      "scored\n";
  const std::string rover =
      "kestrel-export: --station ROVER without --rover: CALLSIGN has no /R and the QSOs are "
      "not dated or scored as a rover's\n";
  const std::string location =
      "kestrel-export: the LOCATION line is empty: NAME.DAT has no ARRL section (give "
      "--location)\n";
  struct Case {
    std::vector<std::string> args;
    bool section_in_name_dat;
    // The whole of standard error, so several warnings must come in the order band, rover,
    // location.
    std::string warnings;
    std::string location_line;
  } cases[] = {
      {{"JUNE93"}, true, "", "LOCATION: WMA\r\n"},
      {{"--band", "2M", "JUNE93"}, true, band_2m, "LOCATION: WMA\r\n"},
      {{"--band", "144", "JUNE93"}, true, band_2m, "LOCATION: WMA\r\n"},
      {{"--band", "VHF-3-BAND", "JUNE93"},
       true,
       "kestrel-export: --band VHF-3-BAND: 2 QSO lines of other bands (222, 1.2G) written and "
       "scored\n",
       "LOCATION: WMA\r\n"},
      {{"--station", "ROVER", "JUNE93"}, true, rover, "LOCATION: WMA\r\n"},
      {{"JUNE93"}, false, location, "LOCATION: \r\n"},
      {{"--location", "eny", "JUNE93"}, false, "", "LOCATION: ENY\r\n"},
      {{"--location", "DX", "JUNE93"}, true, "", "LOCATION: DX\r\n"},
      {{"--band", "2M", "--station", "ROVER", "JUNE93"},
       false,
       band_2m + rover + location,
       "LOCATION: \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + (c.section_in_name_dat ? "" : " no section"));
    harness::Files files = export_test::june_log();
    if (!c.section_in_name_dat) files["NAME.DAT"] = name_dat_without_section();
    export_test::ExportRun r = run_export(files, c.args);
    // Warnings leave the exit status at 0. A failed run stops the test here, before the output
    // file is read.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, c.warnings);
    const std::string cbr = r.dir->read("JUNE93.CBR");
    // The line end in front ties the match to the start of a line, and the one closing
    // location_line makes an empty LOCATION match only when nothing follows the space.
    EXPECT_NE(cbr.find("\r\n" + c.location_line), std::string::npos) << cbr;
    const std::string golden = fixture("JUNE93.CBR");
    // Compares from the first QSO line to the end of the file; the header before it may differ
    // with the options.
    EXPECT_EQ(cbr.substr(cbr.find("QSO: ")), golden.substr(golden.find("QSO: ")))
        << "every QSO line as without the options";
  }
  // An ADIF file has no categories and no LOCATION to be inconsistent.
  harness::Files files = export_test::june_log();
  files["NAME.DAT"] = name_dat_without_section();
  // Both the band and the missing section would warn in the Cabrillo cases above.
  EXPECT_EQ(run_export(files, {"--adif", "--band", "2M", "JUNE93"}).err, "");
}

TEST(ExportWarnings, ALocationThatWouldBreakTheFileIsRefused) {
  // A line break that would start a QSO line of its own, a space inside, and 25 characters.
  for (const char* location : {"E\r\nQSO:", "ENY WMA", "A-LOCATION-LONGER-THAN-20"}) {
    export_test::ExportRun r =
        run_export(export_test::june_log(), {"--location", location, "JUNE93"});
    EXPECT_EQ(r.status, 2) << location;
    EXPECT_EQ(r.err,
              "kestrel-export: --location needs an ARRL section like ENY, or DX (see --help)\n");
    // The refusal leaves no output file behind, not even a partial one.
    EXPECT_FALSE(r.dir->exists("JUNE93.CBR"));
  }
}

}  // namespace
