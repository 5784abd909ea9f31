// The station net's messages: written and read back, and what the reader
// refuses; the names of the stream and the message ids.
#include "net/station_message.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrel {
namespace {

StationMessage qso_message() {
  StationMessage m;
  m.position = "6M";
  m.generation = 2;
  m.record = 14;
  m.qso = {"144", "FN201832 3 - 144", "Q1AW/R"};
  m.date = "19930612";
  m.time = "183215";
  return m;
}

TEST(StationMessage, EveryKindReadsBackAsWritten) {
  StationMessage generation;
  generation.kind = StationMessageKind::kGeneration;
  generation.position = "OP2";
  generation.generation = 7;
  generation.record = 0;
  StationMessage here;
  here.kind = StationMessageKind::kHere;
  here.position = "A";
  here.qso.band = "432";
  here.to_send = 3;
  StationMessage undated = qso_message();
  undated.date.clear();
  undated.time.clear();
  StationMessage digital = qso_message();
  digital.mode = "D:FT8";
  for (const StationMessage& m : {qso_message(), undated, digital, generation, here}) {
    const std::optional<StationMessage> back = decode_message(encode_message(m));
    ASSERT_TRUE(back) << encode_message(m);
    EXPECT_EQ(back->kind, m.kind);
    EXPECT_EQ(back->position, m.position);
    EXPECT_EQ(back->generation, m.generation);
    EXPECT_EQ(back->record, m.record);
    EXPECT_EQ(back->qso.band, m.qso.band);
    EXPECT_EQ(back->qso.grid_time, m.qso.grid_time);
    EXPECT_EQ(back->qso.call, m.qso.call);
    EXPECT_EQ(back->date, m.date);
    EXPECT_EQ(back->time, m.time);
    EXPECT_EQ(back->mode, m.mode);
    EXPECT_EQ(back->to_send, m.to_send);
  }
  // A QSO of unknown mode is written as before the mode was carried.
  const std::string without_mode = encode_message(qso_message());
  EXPECT_EQ(std::count(without_mode.begin(), without_mode.end(), '\t'), 8);
  EXPECT_EQ(station_mode_text(true, "ft8"), "D:FT8");
  EXPECT_EQ(station_mode_text(false, "PKTUSB"), "R:PKTUSB");
  EXPECT_EQ(station_mode_text(false, ""), "");
  EXPECT_EQ(station_mode_text(true, "FT 8"), "");
}

TEST(StationMessage, MalformedTextIsRefused) {
  const std::string good = encode_message(qso_message());
  auto with_field = [&](int index, const std::string& value) {
    std::string text;
    size_t start = 0;
    for (int i = 0; i < 9; ++i) {
      const size_t end = std::min(good.find('\t', start), good.size());
      text += (i ? "\t" : "") + (i == index ? value : good.substr(start, end - start));
      start = end + 1;
    }
    return text;
  };
  const std::string cases[] = {
      "",
      "Q",
      good + "\textra",
      good + "\tD:",                    // a mode's kind without the mode
      good + "\tX:FT8",                 // an unknown kind of mode
      good + "\tD:FT-8",                // a mode of other characters
      good.substr(0, good.size() - 1),  // time of five digits
      with_field(0, "X"),               // unknown kind
      with_field(1, "6m"),              // a position in lower case
      with_field(1, "TOOLONGNAME"),     // more than 8 letters
      with_field(2, "0"),               // generation 0
      with_field(2, "02"),              // a leading zero
      with_field(2, "9999999"),         // beyond the largest
      with_field(3, "1"),               // the header record
      with_field(4, "14A"),             // a band that is not a number
      with_field(5, "FN20"),            // a field too short for grid and time
      with_field(6, ""),                // no call
      with_field(6, "Q1 AW"),           // a blank in the call
      with_field(7, "-"),               // a date without a time
      with_field(6, std::string(17, 'Q')),
      with_field(5, std::string("FN201832\x01", 9)),
      "G\t6M\t1",
      "H\t6M\t14X\t0",
      good + std::string(600, 'x'),
  };
  for (const std::string& text : cases) EXPECT_FALSE(decode_message(text)) << text;
}

TEST(StationMessage, IdsAndNames) {
  StationMessage m = qso_message();
  EXPECT_EQ(message_id(m), "6M.2.14");
  m.kind = StationMessageKind::kGeneration;
  EXPECT_EQ(message_id(m), "6M.2.G");

  const StationKey station{"q1aw/r", {"June VHF QSO Party", "06/12", "2"}};
  EXPECT_EQ(stream_name(station), "KESTREL_Q1AW_R_06_12_2");
  EXPECT_EQ(qso_subject(stream_name(station), "6M"), "kestrel.KESTREL_Q1AW_R_06_12_2.qso.6M");
  // Another title of the same contest and call: the same stream, told
  // apart by its description.
  StationKey other = station;
  other.header.band = "JUNE VHF";
  EXPECT_EQ(stream_name(other), stream_name(station));
  EXPECT_NE(stream_description(other), stream_description(station));
  // Characters a subject cannot hold never reach the name.
  const StationKey odd{"Q1.AW *>", {"T", "06.1*", "2 >"}};
  EXPECT_EQ(stream_name(odd).find_first_of(".*> "), std::string::npos);
}

}  // namespace
}  // namespace kestrel
