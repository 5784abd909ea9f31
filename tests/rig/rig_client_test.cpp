// The client's schedule with time passed in: a round of questions about
// twice a second, one request outstanding, a late reply a loss, and the
// pause before connecting again growing from 1 s to 30 s.
#include "rig/rig_client.h"

#include <gtest/gtest.h>

namespace {

using kestrel::RigHearing;

// A whole reply names its question, gives the values and closes with RPRT 0, which means success.
// The tests pass these in as if just read from the socket.
const char* kFrequency = "get_freq:\nFrequency: 432100000\nRPRT 0\n";
const char* kMode = "get_mode:\nMode: CW\nPassband: 500\nRPRT 0\n";

TEST(RigSchedule, AsksFrequencyThenModeEachHalfSecondOneAtATime) {
  kestrel::RigClient rig;
  EXPECT_TRUE(rig.start(0).connect);
  EXPECT_EQ(rig.state().hearing, RigHearing::kNotYet);
  EXPECT_EQ(rig.connected(10).send, "+f\n");
  EXPECT_EQ(rig.tick(400).send, "") << "the question is outstanding";
  EXPECT_EQ(rig.received(kFrequency, 420).send, "+m\n");
  EXPECT_EQ(rig.state().hearing, RigHearing::kHeard);
  EXPECT_EQ(rig.state().since_ms, 420);
  EXPECT_EQ(rig.state().frequency_hz, 432'100'000u);
  EXPECT_EQ(rig.received(kMode, 440).send, "") << "the next round is not due yet";
  EXPECT_EQ(rig.state().mode, "CW");
  // The round began at 10, so the next is due at 10 + 500. Counting from the last answer would
  // give 940 and let slow replies stretch the schedule.
  EXPECT_EQ(rig.next_wake_ms(), 510);
  EXPECT_EQ(rig.tick(509).send, "");
  EXPECT_EQ(rig.tick(510).send, "+f\n");
  EXPECT_EQ(rig.received(kFrequency, 530).send, "+m\n");
  EXPECT_EQ(rig.state().since_ms, 420) << "heard since the first answer";
}

TEST(RigSchedule, AMoveOfTheRigGoesBeforeTheNextQuestion) {
  kestrel::RigClient rig;
  rig.start(0);
  rig.connected(0);
  // The +f sent on connecting is still unanswered, so the move is held. It waits for the mode
  // question of the same round as well and goes out at 30, once that is answered.
  rig.set_frequency(144'200'000);
  EXPECT_EQ(rig.tick(10).send, "") << "never a second request outstanding";
  EXPECT_EQ(rig.received(kFrequency, 20).send, "+m\n");
  EXPECT_EQ(rig.received(kMode, 30).send, "+F 144200000\n");
  EXPECT_EQ(rig.received("set_freq: 144200000\nRPRT 0\n", 40).send, "")
      << "the round goes on at its time";
  // Still 0 + 500: the move in between does not shift the round.
  EXPECT_EQ(rig.tick(500).send, "+f\n");
}

TEST(RigSchedule, AReplyAheadOfItsQuestionIsNoAnswer) {
  kestrel::RigClient rig;
  rig.start(0);
  rig.connected(0);
  // One chunk holds both replies. The first answers +f and causes +m to be sent, but the second
  // was already there before that question, so it is thrown away and the mode stays empty.
  EXPECT_EQ(rig.received(std::string(kFrequency) + kMode, 10).send, "+m\n")
      << "the mode came before it was asked";
  EXPECT_EQ(rig.state().mode, "");
  EXPECT_EQ(rig.tick(600).send, "") << "the mode question is still outstanding";
  // The next round was due at 500 and has been waiting for this answer, so +f follows at once and
  // not at a later tick.
  EXPECT_EQ(rig.received(kMode, 620).send, "+f\n");
  EXPECT_EQ(rig.state().mode, "CW");
}

TEST(RigSchedule, NonsenseIsCountedAndALateReplyIsALoss) {
  kestrel::RigClient rig;
  rig.start(0);
  rig.connected(0);
  EXPECT_EQ(rig.received("garbage\nget_freq:\nFrequency: 0\nRPRT 0\n", 100).send, "");
  // One for the garbage line and one for the reply with frequency 0. Neither counts as an answer,
  // so the question stays outstanding.
  EXPECT_EQ(rig.dropped_replies(), 2);
  EXPECT_EQ(rig.state().frequency_hz, 0u) << "no frequency from nonsense";
  // The question went out at 0 and has 2 s to be answered; the nonsense at 100 does not extend
  // that.
  EXPECT_EQ(rig.next_wake_ms(), 2'000);
  const kestrel::RigOrders late = rig.tick(2'000);
  EXPECT_TRUE(late.close);
  EXPECT_EQ(rig.state().hearing, RigHearing::kLost);
  EXPECT_EQ(rig.state().since_ms, 2'000);
  EXPECT_EQ(rig.received(kFrequency, 2'100).send, "") << "a reply after the loss is no answer";
}

TEST(RigSchedule, PauseBeforeConnectingGrowsToHalfAMinuteAndStartsOverWhenHeard) {
  kestrel::RigClient rig;
  int64_t now = 0;
  rig.start(now);
  std::vector<int64_t> pauses;
  // Each turn is a failed attempt: the loss sets the pause, a tick 1 ms early does nothing, and
  // the tick on time orders a new connect, which the next turn loses again.
  for (int loss = 0; loss < 8; ++loss) {
    EXPECT_TRUE(rig.lost(now).close);
    pauses.push_back(rig.next_wake_ms() - now);
    EXPECT_FALSE(rig.tick(rig.next_wake_ms() - 1).connect);
    now = rig.next_wake_ms();
    EXPECT_TRUE(rig.tick(now).connect);
  }
  // The pause doubles up to 16 s; the next doubling would be 32 s and is held at 30 s.
  EXPECT_EQ(pauses,
            (std::vector<int64_t>{1'000, 2'000, 4'000, 8'000, 16'000, 30'000, 30'000, 30'000}));
  EXPECT_EQ(rig.state().since_ms, 0) << "lost since the first loss";
  EXPECT_EQ(rig.next_wake_ms(), now + 3'000) << "a connect that hangs is given up";
  EXPECT_TRUE(rig.tick(now + 3'000).close);
  // Giving up the connect starts another pause, so the time is asked for again before connecting.
  now = rig.next_wake_ms();
  rig.tick(now);
  rig.connected(now);
  rig.received(kFrequency, now);
  EXPECT_EQ(rig.state().hearing, RigHearing::kHeard);
  rig.lost(now + 100);
  // The loss came at now + 100 and the first pause is 1,000 ms. Without the answer in between it
  // would have been 30 s.
  EXPECT_EQ(rig.next_wake_ms(), now + 1'100) << "heard again: the pause starts over";
}

}  // namespace
