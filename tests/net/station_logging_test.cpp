// The logging screen of a position on a station net, against a real
// nats-server and another position: dupes, worked-before lines, new grids
// and the score of the whole station, the ST listing, and row 24 offline.
#include <gtest/gtest.h>

#include <map>

#include "harness/wsjtx_band_activity.h"
#include "harness/wsjtx_datagrams.h"
#include "logging/logging_fixture.h"
#include "logging/station_net.h"
#include "station_net_fixture.h"

namespace kestrel {
namespace {

using con::Script;
using logging_test::kLogFile;

// The logger's position "B" on the server, with a handle on its run for
// the waits of the script.
struct NetLog {
  logging_test::Log log;
  Run* live = nullptr;
  explicit NetLog(const std::string& url) {
    log.retrieved = false;
    log.station_call = kTestCall;
    log.prepare = [this, url](Run& run) {
      live = &run;
      run.station_net.options.urls = net_urls(url);
      run.station_net.options.position = "B";
    };
  }
  // Takes the net's news as the keyboard poll would, until `done` holds.
  std::function<void()> wait(std::function<bool(const StationNet&)> done) {
    return [this, done] {
      const auto end = std::chrono::steady_clock::now() + kNetDeadline;
      while (std::chrono::steady_clock::now() < end) {
        take_net_news(*live);
        if (done(*live->station_net.net)) return;
        pollfd fd{live->station_net.net->client->wake_descriptor(), POLLIN, 0};
        poll(&fd, 1, 50);
      }
      const NetStatus status = live->station_net.net->client->status();
      ADD_FAILURE() << "the station net did not get there in time: state "
                    << static_cast<int>(status.state) << ", " << status.refusal << status.fault;
    };
  }
};

// A has logged Q1AW FN20 on 144 at 1832; B's script starts once B has it.
Script after_q1aw_at_a(TestPosition& a, NetLog& b) {
  a.save("144", "Q1AW", "FN201832 1 - 144");
  EXPECT_TRUE(wait_until([&] { return qsos_to_send(*a.net, *a.log) == 0; }, {&a}));
  Script keys;
  keys.meanwhile(b.wait([](const StationNet& n) { return others_qso_total(n.model) == 1; }));
  return keys;
}

TEST(StationLogging, DupesGridsAndScoreOfTheWholeStation) {
  harness::NatsServer server;
  TestPosition a("A", server.url());
  NetLog b(server.url());
  Script keys = after_q1aw_at_a(a, b);
  keys.line("144").line("q1aw");
  keys.line("432").line("q1aw").line("y");
  keys.meanwhile(b.wait([&](const StationNet& n) { return qsos_to_send(n, b.live->log) == 0; }));
  keys.line("st");
  harness::LoggerRun r = logging_test::run_logging(b.log, keys);
  const harness::ProgramRun& p = r.program;
  // The ST listing is the last screen.
  EXPECT_NE(p.screen_dump().find("A         144       1  1832      "), std::string::npos)
      << p.screen_dump();
  EXPECT_NE(p.screen_dump().find("B         432       1  1800      this position, 0 to send"),
            std::string::npos)
      << p.screen_dump();
  // Q1AW on 144 was A's: a duplicate here; on 432 a new QSO with A's grid,
  // the first grid of the station on 432.
  EXPECT_EQ(p.file(kLogFile), logging_test::file_bytes(b.log) +
                                  logging_test::record_bytes("432", "FN201800 1 - 432", "Q1AW"));
  ASSERT_TRUE(wait_until([&] { return a.net->model.positions["B"].qsos.size() == 1; }, {&a}));
  EXPECT_EQ(others_with_call(a.net->model, "Q1AW")[0].qso->band, "432");
  // 144: 1 point, 432: 2 points; FN20 on each: 3 x 2.
  EXPECT_EQ(station_score(*r.run), 6);
}

// The other positions' ST listing tells the band a position is on: B
// logs on 432 and goes to 50, and A hears B on 50.
TEST(StationLogging, ThePositionsBandIsTheBandInUse) {
  harness::NatsServer server;
  TestPosition a("A", server.url());
  NetLog b(server.url());
  Script keys = after_q1aw_at_a(a, b);
  keys.line("432").line("q1aw").line("y");
  keys.meanwhile(b.wait([&](const StationNet& n) { return qsos_to_send(n, b.live->log) == 0; }));
  keys.line("50");
  bool heard_on_50 = false;
  keys.meanwhile([&] {
    heard_on_50 = wait_until([&] { return a.net->model.positions["B"].band_in_use == "50"; }, {&a},
                             kNetDeadline);
  });
  logging_test::run_logging(b.log, keys);
  EXPECT_TRUE(heard_on_50) << "A hears B on " << a.net->model.positions["B"].band_in_use;
}

// The stream tells how a QSO was made, for the station's submission: B's
// QSO from WSJT-X carries WSJT-X's mode, its typed one (no rig) none.
TEST(StationLogging, AQsoFromWsjtxGoesOnTheStreamWithItsMode) {
  harness::NatsServer server;
  TestPosition a("A", server.url());
  NetLog b(server.url());
  Script keys = after_q1aw_at_a(a, b);
  keys.line("144").line("q3cc").line("fn31").line("y");
  keys.datagram(harness::wsjtx_qso_logged(harness::wsjtx_qso("Q5DD", "EM15", 144'174'000)));
  keys.idle(1);
  std::map<std::string, std::string> modes;
  keys.meanwhile([&] {
    wait_until([&] { return a.net->model.positions["B"].qsos.size() == 2; }, {&a});
    for (const auto& [record, message] : a.net->model.positions["B"].qsos)
      modes[message.qso.call] = message.mode;
  });
  logging_test::run_logging(b.log, keys);
  EXPECT_EQ(modes, (std::map<std::string, std::string>{{"Q3CC", ""}, {"Q5DD", "D:FT8"}}));
}

TEST(StationLogging, TheMessageRowsAndTheStatusLineTellTheStation) {
  harness::NatsServer server;
  TestPosition a("A", server.url());
  NetLog b(server.url());
  Script keys = after_q1aw_at_a(a, b);
  keys.line("144").line("432").line("q1aw");
  harness::LoggerRun r = logging_test::run_logging(b.log, keys);
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.lines(10, 13),
            " Call sign = Q1AW\n"
            "Q1AW\n"
            "Worked on 144 MHz at A 1832\n"
            "Grid Square = FN20\n")
      << p.screen_dump();
  // The band change redrew the status line with the station's score.
  EXPECT_NE(p.line(1).find("Score so far =       1"), std::string::npos) << p.line(1);
}

TEST(StationLogging, BeamHeadingFromTheGridAnotherPositionLogged) {
  harness::NatsServer server;
  TestPosition a("A", server.url());
  NetLog b(server.url());
  Script keys = after_q1aw_at_a(a, b);
  keys.line("144").line("bq1aw").idle(1);
  const auto prepare = b.log.prepare;
  b.log.prepare = [&](kestrel::Run& run) {
    prepare(run);
    run.station.grid = "FN31";
  };
  harness::LoggerRun r = logging_test::run_logging(b.log, keys);
  EXPECT_NE(r.program.screen_dump().find("Q1AW  FN20"), std::string::npos)
      << r.program.screen_dump();
}

TEST(StationLogging, TheSameStationAtTwoPositionsAtOnceIsKeptAtBoth) {
  harness::NatsServer server;
  TestPosition a("A", server.url());
  NetLog b(server.url());
  Script keys;
  keys.meanwhile(
      b.wait([](const StationNet& n) { return n.client->status().state == NetState::kOnline; }));
  keys.line("144").line("q1aw").line("fn20").line("y");
  // A logged Q1AW on 144 too before B's QSO reached it.
  keys.meanwhile([&] {
    a.save("144", "Q1AW", "FN201800 1 - 144");
    EXPECT_TRUE(wait_until([&] { return qsos_to_send(*a.net, *a.log) == 0; }, {&a}));
  });
  keys.meanwhile(b.wait([](const StationNet& n) { return others_qso_total(n.model) == 1; }));
  keys.idle(1);
  harness::LoggerRun r = logging_test::run_logging(b.log, keys);
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.file(kLogFile), logging_test::file_bytes(b.log) +
                                  logging_test::record_bytes("144", "FN201800 1 - 144", "Q1AW"));
  EXPECT_NE(p.screen_dump().find("Q1AW on 144 MHz also logged at A 1800"), std::string::npos)
      << p.screen_dump();
}

TEST(StationLogging, OfflineThePositionLogsAloneAndRow24Says) {
  harness::NatsServer server;
  NetLog b(server.url());
  Script keys;
  keys.meanwhile(
      b.wait([](const StationNet& n) { return n.client->status().state == NetState::kOnline; }));
  keys.meanwhile([&] { server.kill_hard(); });
  keys.meanwhile(
      b.wait([](const StationNet& n) { return n.client->status().state == NetState::kOffline; }));
  keys.line("144").line("q2xy").line("fn31").line("y").idle(1);
  harness::LoggerRun r = logging_test::run_logging(b.log, keys);
  const harness::ProgramRun& p = r.program;
  EXPECT_EQ(p.file(kLogFile), logging_test::file_bytes(b.log) +
                                  logging_test::record_bytes("144", "FN311800 1 - 144", "Q2XY"));
  EXPECT_EQ(p.line(24), " Station net: offline, 1 QSO to send") << p.screen_dump();
}

// WSJT-X's decodes at B are judged against the station: Q1AW, A's on 144,
// is a dupe; FN20, A's grid on 144, is no new grid for Q3CC. A's QSO with
// Q3CC, arriving after the decode, makes it a dupe at B too.
TEST(StationLogging, DecodesAreJudgedAgainstTheStation) {
  harness::NatsServer server;
  TestPosition a("A", server.url());
  NetLog b(server.url());
  Script keys = after_q1aw_at_a(a, b);
  keys.line("144");
  harness::WsjtxStatusSent status;
  status.id = "WSJT-X";
  status.dial_frequency_hz = 144'174'000;
  status.special_operation_mode = 1;
  keys.datagram(harness::wsjtx_status(status));
  for (const char* message : {"CQ Q1AW FN20", "CQ Q3CC FN20"}) {
    harness::WsjtxDecodeSent decode;
    decode.id = "WSJT-X";
    decode.message = message;
    decode.snr = -7;
    decode.time_ms = 64'800'000;
    keys.datagram(harness::wsjtx_decode(decode));
  }
  keys.idle(1);
  keys.meanwhile([&] { a.save("144", "Q3CC", "FN201801 "); });
  keys.meanwhile(b.wait([](const StationNet& n) { return others_qso_total(n.model) == 2; }));
  keys.idle(1).line("ft");
  harness::LoggerRun r = logging_test::run_logging(b.log, keys);
  std::vector<std::string> sent;
  for (const con::Datagram& d : r.program.backend->sent())
    sent.push_back(harness::reply_text(d.bytes));
  EXPECT_EQ(sent, (std::vector<std::string>{"highlight Q1AW #D8D8D8 #505050 last",
                                            "highlight Q3CC #FFC000 #000000 last", "clear Q3CC"}));
  EXPECT_NE(r.program.screen_dump().find("Q1AW          FN20   dupe 1832"), std::string::npos)
      << r.program.screen_dump();
  EXPECT_NE(r.program.screen_dump().find("Q3CC          FN20   dupe 1801"), std::string::npos)
      << r.program.screen_dump();
}

TEST(StationLogging, WithoutNetNothingIsNew) {
  logging_test::Log log;
  const std::string without =
      logging_test::run_logging(log, Script{}.line("144").line("zz").line("q1aw"))
          .program.screen_dump();
  harness::LoggerRun r =
      logging_test::run_logging(log, Script{}.line("144").line("st").line("q1aw"));
  // ST is no command without the net: as any other entry that is none.
  EXPECT_EQ(r.program.screen_dump(), without);
  EXPECT_FALSE(on_station_net(*r.run));
}

}  // namespace
}  // namespace kestrel
