// The QSO journal's records: the bytes written, what reads back from a
// damaged or hand-edited journal, and which LOG QSO a record is the own of.
#include <gtest/gtest.h>

#include "data/log_tables.h"
#include "digital/qso_journal.h"
#include "digital/received_qso.h"

namespace {

using kestrel::JournalledQso;

// The 12 seconds matter below: the journal writes the time in full as 180512, while a LOG QSO
// holds only 1805, so its record has to be found by the minute.
const int64_t k1805 = *kestrel::adif_date_time("19930612", "180512");

TEST(QsoJournalRecords, BytesWithTheRigsFrequencyAndModeOnlyWhenKnown) {
  // The number in each tag is the length of its value, so Q1AW/FN42 gives 9. A frequency of 0 and
  // an empty mode stand for not known, and their tags are left out altogether.
  EXPECT_EQ(kestrel::qso_journal_record_text({"Q1AW/FN42", "144", "FN42", k1805, 0, ""}),
            "<CALL:9>Q1AW/FN42 <APP_KESTREL_BAND:3>144 <GRIDSQUARE:4>FN42 "
            "<QSO_DATE:8>19930612 <TIME_ON:6>180512 <EOR>\r\n");
  EXPECT_EQ(kestrel::qso_journal_record_text({"Q1AW", "432", "FN42", k1805, 432'100'000, "USB"}),
            "<CALL:4>Q1AW <APP_KESTREL_BAND:3>432 <GRIDSQUARE:4>FN42 <QSO_DATE:8>19930612 "
            "<TIME_ON:6>180512 <FREQ:10>432.100000 <MODE:3>USB <EOR>\r\n");
}

TEST(QsoJournalRecords, ReadsWhatItCanOfADamagedJournal) {
  const std::string whole = kestrel::qso_journal_record_text({"Q1AW", "144", "FN42", k1805, 0, ""});
  // The short date still claims 8 characters, so its value takes in the space after 1993061 and is
  // no date. The 30 bytes kept of the last record stop within the band's tag, so it has a call but
  // no end of record.
  const std::string journal = "KESTREL journal\r\n<EOH>\r\n" + whole +
                              "<CALL:4>Q2XY <APP_KESTREL_BAND:3>144 <QSO_DATE:8>1993061 "
                              "<TIME_ON:6>180600 <EOR>\r\n"  // a date cut short
                              "<APP_KESTREL_BAND:3>144 <QSO_DATE:8>19930612 <TIME_ON:4>1807 "
                              "<EOR>\r\n" +  // no call
                              whole.substr(0, 30) +
                              std::string(16, '\0');  // a power cut
  const std::vector<JournalledQso> read = kestrel::read_qso_journal(journal);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].call, "Q1AW");
  EXPECT_EQ(read[0].saved_at, k1805);
  EXPECT_EQ(read[0].frequency_hz, 0u);
}

TEST(QsoJournalRecords, ALogQsoMatchesItsOwnRecordOnly) {
  kestrel::LogTables log;
  const std::vector<JournalledQso> journal = {
      {"Q1AW", "144", "FN42", k1805, 0, ""},
      {"Q1AW", "222", "FN42", k1805, 0, ""},
  };
  struct Case {
    // In "FN421805 1 - 144" the grid is FN42, the time 1805, and the rest is the marker of new
    // grid number 1 on 144.
    kestrel::QsoRecord qso;
    int record;  // -1 none
  } cases[] = {
      {{"144", "FN421805 1 - 144", "Q1AW"}, 0},  {{"222", "FN421805 1 - 222", "Q1AW"}, 1},
      {{"144", "FN421806 1 - 144", "Q1AW"}, -1},  // the time changed in log editing
      {{"144", "FN421805 1 - 144", "Q1AX"}, -1},  // the call changed
      {{"432", "FN421805 1 - 432", "Q1AW"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qso.grid_time + " " + c.qso.call);
    // Built anew for each case, because a match uses up its record: the second lookup below finds
    // nothing.
    kestrel::RecordsByCall<JournalledQso> index(journal, &JournalledQso::call);
    const JournalledQso* found = kestrel::qso_journal_match(log, c.qso, index);
    EXPECT_EQ(found ? found - journal.data() : -1, c.record);
    if (found) {
      EXPECT_EQ(kestrel::qso_journal_match(log, c.qso, index), nullptr)
          << "each record serves one QSO";
    }
  }
}

}  // namespace
