// The reply reader: whole replies out of bytes in any chunks, and what is
// not the protocol dropped and counted, never taken for a frequency or mode.
#include "rig/rig_reply.h"

#include <gtest/gtest.h>

namespace {

// Bytes for a fresh reader and what must come of them. Writing the replies as text lets one
// comparison check their kind, value and order.
struct ReplyCase {
  const char* bytes;
  const char* taken;  // "f=<hz>", "m=<mode>", "set", comma separated; "" for none
  // Counts dropped replies and stray lines alike: a refused reply is one, however many lines it
  // has.
  int dropped;
};

// Puts the replies in the form of ReplyCase::taken, in the order they came, using only the value
// that belongs to each kind.
std::string taken_of(const std::vector<kestrel::RigReply>& replies) {
  std::string text;
  for (const kestrel::RigReply& reply : replies) {
    if (!text.empty()) text += ",";
    switch (reply.kind) {
      case kestrel::RigReplyKind::kFrequency:
        text += "f=" + std::to_string(reply.frequency_hz);
        break;
      case kestrel::RigReplyKind::kMode:
        text += "m=" + reply.mode;
        break;
      case kestrel::RigReplyKind::kFrequencySet:
        text += "set";
        break;
    }
  }
  return text;
}

TEST(RigReplies, GoodRepliesAreTakenAndTheRestDroppedAndCounted) {
  const std::string endless(5000, 'x');
  // Kept in a variable because the table holds only a pointer to its bytes; a temporary would be
  // gone before the loop reads it.
  const std::string endless_reply = "get_freq:\nFrequency: " + endless + "\nRPRT 0\n";
  // A frequency must be whole hertz, above zero and below 10^15: ".000000" is taken, ".5" is not.
  // A bad line inside a reply breaks it off, and the rest count as strays: for "not a field" that
  // is one for the reply, one for the Frequency line and one for RPRT, 3 in all. The last row has
  // no RPRT line yet, so it is neither taken nor dropped.
  const ReplyCase cases[] = {
      {"get_freq:\nFrequency: 144200000\nRPRT 0\n", "f=144200000", 0},
      {"get_freq:\r\nFrequency: 432100000.000000\r\nRPRT 0\r\n", "f=432100000", 0},
      {"get_mode:\nMode: USB\nPassband: 2400\nRPRT 0\n", "m=USB", 0},
      {"set_freq: 432100000\nRPRT 0\n", "set", 0},
      {"get_freq:\nFrequency: 144200000\nRPRT 0\nget_mode:\nMode: CW\nPassband: 500\nRPRT 0\n",
       "f=144200000,m=CW", 0},
      {"get_freq:\nFrequency: 0\nRPRT 0\n", "", 1},
      {"get_freq:\nFrequency: 1000000000000000\nRPRT 0\n", "", 1},
      {"get_freq:\nFrequency: 144200000.5\nRPRT 0\n", "", 1},
      {"get_freq:\nFrequency: -144200000\nRPRT 0\n", "", 1},
      {"get_freq:\nRPRT 0\n", "", 1},
      {"get_freq:\nFrequency: 144200000\nRPRT -1\n", "", 1},
      {"get_freq:\nFrequency: 144200000\nRPRT 1\n", "", 1},
      {"get_freq:\nFrequency: 144200000\nRPRT zero\n", "", 1},
      {"RPRT -11\n", "", 1},
      {"get_mode:\nMode: usb\nRPRT 0\n", "", 1},
      {"get_mode:\nMode: ABCDEFGHIJKLMNOP\nRPRT 0\n", "", 1},
      {"get_power:\nPower: 5\nRPRT 0\n", "", 1},
      {"hello there\nget_freq:\nFrequency: 50125000\nRPRT 0\n", "f=50125000", 1},
      {"\x01\x02\xff\n\nget_mode:\nMode: FM\nRPRT 0\n", "m=FM", 2},
      {"get_freq:\nnot a field\nFrequency: 144200000\nRPRT 0\n", "", 3},
      {endless_reply.c_str(), "", 2},
      {"get_freq:\nFrequency: 144200000\n", "", 0},
  };
  for (const ReplyCase& c : cases) {
    // A new reader for each row, since the count adds up over feeds and an unfinished reply is
    // held for the next bytes.
    kestrel::RigReplyReader reader;
    EXPECT_EQ(taken_of(reader.feed(c.bytes)), c.taken) << c.bytes;
    EXPECT_EQ(reader.dropped(), c.dropped) << c.bytes;
  }
}

TEST(RigReplies, RepliesSplitAnywhereReadTheSame) {
  const std::string bytes =
      "get_freq:\nFrequency: 432100000\nRPRT 0\nget_mode:\nMode: PKTUSB\nPassband: 3000\nRPRT 0\n";
  // From single bytes, where each line end comes on its own, up to the whole text in one feed,
  // which has to give both replies at once.
  for (size_t chunk = 1; chunk <= bytes.size(); ++chunk) {
    kestrel::RigReplyReader reader;
    // A reply comes out of the feed that completes it, so the results of all feeds are joined
    // before comparing. With small chunks many feeds return nothing.
    std::vector<kestrel::RigReply> all;
    for (size_t at = 0; at < bytes.size(); at += chunk) {
      for (auto& reply : reader.feed(std::string_view(bytes).substr(at, chunk)))
        all.push_back(reply);
    }
    EXPECT_EQ(taken_of(all), "f=432100000,m=PKTUSB") << "chunks of " << chunk;
    EXPECT_EQ(reader.dropped(), 0);
  }
}

TEST(RigReplies, TooManyLinesInOneReplyAreNotTheProtocol) {
  kestrel::RigReplyReader reader;
  std::string bytes = "get_freq:\n";
  for (int i = 0; i < 40; ++i) bytes += "Frequency: 144200000\n";
  EXPECT_EQ(taken_of(reader.feed(bytes + "RPRT 0\n")), "");
  // Only a lower bound: how many strays are counted after the reply is given up depends on the
  // line at which the reader stops, and the test leaves that open.
  EXPECT_GE(reader.dropped(), 1);
  // The same reader on purpose, to show that nothing of the refused reply is left to spoil a good
  // one.
  EXPECT_EQ(taken_of(reader.feed("get_freq:\nFrequency: 144200000\nRPRT 0\n")), "f=144200000")
      << "the reader is itself again at the next reply";
}

}  // namespace
