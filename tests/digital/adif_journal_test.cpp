// ADIF records and the journal of digital QSOs: what WSJT-X writes is read,
// what the journal writes reads back, and nothing from a datagram can bend
// the file.
#include <gtest/gtest.h>

#include <cctype>

#include "digital/adif.h"
#include "digital/band_plan.h"
#include "digital/journal.h"
#include "harness/wsjtx_datagrams.h"

namespace {

using kestrel::AdifRecord;
using kestrel::read_adif;

TEST(Adif, RecordsAfterTheHeaderWhateverTheCase) {
  const std::string text = harness::wsjtx_adif_text(harness::WsjtxQso{}) +
                           "<Call:4:S>Q2BB<GRIDSQUARE:4>EM12 <EoR>\n<call:3>Q3C";
  const std::vector<AdifRecord> records = read_adif(text, 10);
  ASSERT_EQ(records.size(), 2u) << "the record not ended is dropped";
  EXPECT_EQ(kestrel::adif_value(records[0], "CALL"), "Q1AW");
  EXPECT_EQ(kestrel::adif_value(records[0], "FREQ"), "144.174000");
  EXPECT_EQ(kestrel::adif_value(records[0], "ADIF_VER"), "") << "a header field";
  EXPECT_EQ(kestrel::adif_value(records[1], "CALL"), "Q2BB");
  EXPECT_EQ(kestrel::adif_value(records[1], "GRIDSQUARE"), "EM12");
}

TEST(Adif, DamagedTextsAreReadAsFarAsTheyGo) {
  const std::pair<std::string, size_t> cases[] = {
      {"<call:40>Q1AW <eor>", 0},       // a length past the end
      {"<call:99999999>Q1AW<eor>", 1},  // a wild length: not a field
      {"text with no header end <call:4>Q1AW<eor>", 0},
      {"<call:4>Q1AW 1 < 2 <eor><call:4>Q2BB<eor>", 2},  // a stray "<"
      {"<call:4>Q1AW<eor><eor><eor>", 2},                // at most two asked for
      {"<", 0},
      {"<:4>abcd<eor>", 1},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(read_adif(text, 2).size(), count) << text;
}

// A datagram of 64 KB built to make the reader search again and again: each
// shape is read in one pass, and the record after it comes through whole. A
// tag too long for any field name is free text, not a field.
TEST(Adif, HostileTextsOfAFullDatagram) {
  const size_t full = 65536;
  std::string short_tags;
  for (size_t i = 0; short_tags.size() < full; ++i) short_tags += "<A:1" + std::string(i % 7, 'B');
  const std::string cases[] = {
      std::string(full, '<') + ">",
      short_tags + ">",
      "<" + std::string(full, 'A') + ":4>Q9ZZ",
      "<CALL_" + std::string(58, 'A') + ":4>Q9ZZ",  // 65 characters
      "x" + std::string(full, '<') + "<EOH>",
  };
  const std::vector<AdifRecord> one_call{{{"CALL", "Q1AW"}}};
  for (const std::string& hostile : cases)
    EXPECT_EQ(read_adif(hostile + "<CALL:4>Q1AW<EOR>", 2), one_call) << hostile.substr(0, 80);
  const std::vector<AdifRecord> longest_tag{{{"CALL_" + std::string(57, 'A'), "Q9ZZ"}}};
  EXPECT_EQ(read_adif("<CALL_" + std::string(57, 'A') + ":4>Q9ZZ<EOR>", 2), longest_tag);
}

TEST(Journal, RecordsReadBackWithTheirOutcome) {
  kestrel::JournalEntry logged;
  logged.qso = {"Q3XY/R", "FN42", "FT4", 50'313'000, "-05", "+02", "", 739'908'000, 739'908'060};
  logged.outcome = kestrel::DigitalOutcome::kLogged;
  logged.log_call = "Q3XY/FN42";
  logged.log_band = "50";
  logged.log_time = "1801";
  kestrel::JournalEntry late;
  late.qso.call = "Q1\"AW\r\n<eor>";
  late.qso.mode = std::string(300, 'x');
  late.outcome = kestrel::DigitalOutcome::kAfterLogging;
  const std::string bytes = kestrel::journal_header_text() + kestrel::journal_record_text(logged) +
                            kestrel::journal_record_text(late);
  EXPECT_EQ(kestrel::journal_record_text(logged),
            "<CALL:6>Q3XY/R <GRIDSQUARE:4>FN42 <MODE:3>FT4 <FREQ:9>50.313000 "
            "<QSO_DATE:8>19930612 <TIME_ON:6>180000 <QSO_DATE_OFF:8>19930612 "
            "<TIME_OFF:6>180100 <RST_SENT:3>-05 <RST_RCVD:3>+02 <APP_KESTREL_OUTCOME:6>logged "
            "<APP_KESTREL_CALL:9>Q3XY/FN42 <APP_KESTREL_BAND:2>50 <APP_KESTREL_TIME:4>1801 "
            "<EOR>\r\n");
  const std::vector<kestrel::JournalEntry> read = kestrel::read_journal(bytes);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].qso.mode, "FT4");
  EXPECT_EQ(read[0].qso.frequency_hz, 50'313'000u);
  EXPECT_EQ(read[0].qso.time_off, 739'908'060);
  EXPECT_EQ(read[0].log_call, "Q3XY/FN42");
  EXPECT_EQ(read[1].outcome, kestrel::DigitalOutcome::kAfterLogging);
  EXPECT_EQ(read[1].qso.call, "Q1AWeor") << "no quote, line end or tag from a datagram";
  EXPECT_EQ(read[1].qso.mode.size(), 40u);
}

// Records of QSOs "a" and "b": a capital letter the QSO received, a small
// one its outcome (logged for a, duplicate for b).
TEST(Journal, EachOutcomeSettlesTheEarliestUnsettledArrivalOfItsQso) {
  const std::pair<std::string, std::string> cases[] = {
      {"ABa", "B"}, {"AAa", "A"}, {"aA", "A"}, {"Ab", "A"}, {"a", ""}, {"AaBbA", "A"},
  };
  for (const auto& [records, unsettled] : cases) {
    std::string bytes = kestrel::journal_header_text();
    for (char r : records) {
      const bool received = std::isupper(static_cast<unsigned char>(r));
      kestrel::JournalEntry e;
      e.qso.call =
          std::string("Q1") + static_cast<char>(std::toupper(static_cast<unsigned char>(r)));
      e.qso.time_off = 739'908'060;
      e.outcome = received   ? kestrel::DigitalOutcome::kReceived
                  : r == 'a' ? kestrel::DigitalOutcome::kLogged
                             : kestrel::DigitalOutcome::kDuplicate;
      bytes += kestrel::journal_record_text(e);
    }
    std::string left;
    for (const kestrel::ReceivedQso& q : kestrel::unsettled_qsos(kestrel::read_journal(bytes)))
      left += q.call.substr(2);
    EXPECT_EQ(left, unsettled) << records;
  }
}

TEST(BandPlan, FrequenciesFallInTheirBands) {
  const std::pair<uint64_t, int> cases[] = {
      {50'313'000, 1},      {54'000'000, 1},      {54'000'001, 0},    {144'174'000, 2},
      {222'100'000, 3},     {219'000'000, 3},     {432'065'000, 4},   {903'100'000, 5},
      {1'296'100'000, 6},   {2'304'100'000, 7},   {3'456'100'000, 8}, {5'760'100'000, 9},
      {10'368'100'000, 10}, {24'192'100'000, 11}, {28'074'000, 0},    {0, 0},
      {148'500'000, 0},
  };
  for (const auto& [hz, band] : cases) EXPECT_EQ(kestrel::band_index_of_frequency(hz), band) << hz;
}

}  // namespace
