// Sked alarms: setting them with ALARMhhmm, ALARMX and ALARM0, and the idle
// poll sounding the pending one in its second.
#include "aids/alarms.h"

#include <gtest/gtest.h>

#include "aids/aids_fixture.h"
#include "harness/logger_run.h"

namespace {

using con::ToneRecord;

const std::vector<ToneRecord> kAlarmTones = {{600, 10}, {700, 10}, {800, 12}};

double at(int hour, int minute, int second) {
  return con::utc_epoch(1993, 6, 12, hour, minute, second);
}

// The idle poll of the logging screen: one check a poll until a key comes.
// Returns the clock times at which the alarm fired.
std::vector<std::string> idle_until_key(kestrel::Run& run) {
  std::vector<std::string> fired;
  for (;;) {
    if (!con::poll_key(run.console).empty()) return fired;
    run.aids.alarm_sounded = false;
    const std::string now = con::time_text(run.console);
    if (kestrel::check_alarm(run)) fired.push_back(now);
  }
}

struct AlarmRun {
  harness::LoggerRun r;
  std::vector<std::string> fired;
};

// Logs `qsos` QSOs, runs the alarm entry (its dialogue keys first in the
// script), then idles as the rest of the script says.
AlarmRun alarm_run(int qsos, const std::string& entry, con::Script script,
                   double clock = at(14, 29, 50)) {
  AlarmRun out;
  out.r = harness::run_logger(
      {}, std::move(script),
      [&](kestrel::Run& run) {
        harness::fill_log(run, {}, aids_fixture::qsos(qsos));
        kestrel::alarm_command(run, entry);
        out.fired = idle_until_key(run);
      },
      clock);
  return out;
}

TEST(Alarm, SoundsInItsSecondWithFiveQsos) {
  AlarmRun a = alarm_run(5, "ALARM1430", con::Script{}.until_time(14, 30, 10).key("x"));
  EXPECT_EQ(a.fired, std::vector<std::string>{"14:30:00"});
  EXPECT_EQ(a.r.program.tones(), kAlarmTones);
  const kestrel::AidsState& aids = a.r.run->aids;
  EXPECT_TRUE(aids.alarm_slots[1].empty());
  EXPECT_EQ(aids.alarm_position, 2);
}

TEST(Alarm, StaysSilentAndPendingWithThreeQsos) {
  AlarmRun a = alarm_run(3, "ALARM1430", con::Script{}.until_time(14, 30, 10).key("x"));
  EXPECT_TRUE(a.fired.empty());
  EXPECT_TRUE(a.r.program.tones().empty());
  EXPECT_EQ(a.r.run->aids.alarm_slots[1], "14:30:00");
  EXPECT_EQ(a.r.run->aids.alarm_position, 1);
}

TEST(Alarm, EntriesOfOtherLengthsOnlyResetThePosition) {
  for (std::string entry : {"ALARM123", "ALARM14300"}) {
    harness::LoggerRun r = harness::run_logger({}, con::Script{}, [&](kestrel::Run& run) {
      run.aids.alarm_position = 3;
      run.aids.alarm_slots[3] = "12:00:00";
      kestrel::alarm_command(run, entry);
    });
    EXPECT_EQ(r.run->aids.alarm_position, 1) << entry;
    EXPECT_TRUE(r.run->aids.alarm_slots[1].empty()) << entry;
    EXPECT_EQ(r.run->aids.alarm_slots[3], "12:00:00") << entry;
  }
}

TEST(AlarmX, AsksInABoxForEachSlot) {
  harness::LoggerRun r = harness::run_logger({}, con::Script{}.line("1200"), [](kestrel::Run& run) {
    kestrel::alarm_command(run, "ALARMX");
  });
  EXPECT_EQ(r.program.text_at(17, 5, 30), "\xC9" + std::string(28, '\xCD') + "\xBB");
  EXPECT_EQ(r.program.text_at(18, 5, 30), "\xBA Enter alarm time #  2      \xBA");
  EXPECT_EQ(r.program.text_at(19, 5, 30), "\xC8" + std::string(28, '\xCD') + "\xBC");
  EXPECT_EQ(r.run->aids.alarm_slots[1], "12:00:00");
}

TEST(AlarmX, TwoTimesSoundInTheOrderEntered) {
  // 1300 is entered first, so 12:00 stays silent until 13:00 has sounded;
  // "123" is refused with the beep and slot 2 is asked again.
  AlarmRun a = alarm_run(5, "ALARMX",
                         con::Script{}
                             .line("1300")
                             .line("123")
                             .line("1200")
                             .enter()
                             .until_time(12, 0, 5)
                             .until_time(13, 0, 5)
                             .key("x"),
                         at(11, 59, 0));
  EXPECT_EQ(a.fired, std::vector<std::string>{"13:00:00"});
  std::vector<ToneRecord> tones = {{600, 6}};
  tones.insert(tones.end(), kAlarmTones.begin(), kAlarmTones.end());
  EXPECT_EQ(a.r.program.tones(), tones);
  const kestrel::AidsState& aids = a.r.run->aids;
  EXPECT_EQ(aids.alarm_position, 2);
  EXPECT_EQ(aids.alarm_slots[2], "12:00:00");  // next in line, shown on the status line
  EXPECT_EQ(a.r.program.line(18), "");         // the dialogue box is gone
}

TEST(AlarmX, TenTimesCloseTheDialogueAndAllSound) {
  con::Script script;
  for (int m = 0; m < 10; ++m) script.line("120" + std::to_string(m));
  script.until_time(12, 10, 0).key("x");
  AlarmRun a = alarm_run(5, "ALARMX", script, at(11, 59, 0));
  ASSERT_EQ(a.fired.size(), 10u);
  EXPECT_EQ(a.fired.front(), "12:00:00");
  EXPECT_EQ(a.fired.back(), "12:09:00");
  EXPECT_EQ(a.r.run->aids.alarm_position, 11);  // nothing is pending any more
}

TEST(Alarm0, CancelsEverySlotAndKeepsThePosition) {
  harness::LoggerRun r = harness::run_logger({}, con::Script{}.line("1200").line("1300").enter(),
                                             [](kestrel::Run& run) {
                                               kestrel::alarm_command(run, "ALARMX");
                                               run.aids.alarm_position = 2;
                                               kestrel::alarm_command(run, "ALARM0");
                                             });
  for (int s = 1; s <= 10; ++s) EXPECT_TRUE(r.run->aids.alarm_slots[s].empty()) << s;
  EXPECT_EQ(r.run->aids.alarm_position, 2);
}

}  // namespace
