// A whole day of heartbeats on the real stores: a typist with a working day, pauses of a
// few lengths and a lunch hour, who rests through every break shown.
#include <gtest/gtest.h>

#include <map>

#include "engine_harness.h"
#include "engine_internals.h"

namespace lumora::test {
namespace {

using Inspector = clsLumoraInspector;

int minute_of(const LocalTime& t) { return t.hour * 60 + t.minute; }

// Works 08:00-12:00 and 13:00-17:00, stops for half a minute in every fifth minute, and
// takes longer pauses: 3 minutes from 08:46, exactly 2 minutes from 09:08, 6 minutes of
// coffee from 10:25.
bool works_at(const LocalTime& t) {
  const int m = minute_of(t);
  const bool working = (m >= 480 && m < 720) || (m >= 780 && m < 1020);
  const bool short_pause = t.minute % 5 == 4 && t.second >= 30;
  const bool long_pause =
      (m >= 526 && m <= 528) || (m >= 548 && m <= 549) || (m >= 625 && m <= 630);
  return working && !short_pause && !long_pause;
}

class SimulatedDayTest : public ::testing::Test {
 protected:
  std::filesystem::path database() const { return world_.app_folder / "lme.lml"; }

  EngineWorld world_{{.start = {2011, 2, 7, 0, 0, 0}}};
};

TEST_F(SimulatedDayTest, BreaksSavesAndTheDayChange) {
  auto engine = world_.new_engine();
  engine->settings_load();  // an empty registry: the defaults
  ASSERT_EQ(engine->break1_space_value(), 20);
  ASSERT_EQ(engine->break2_type(), kRepeatingRestBreaks);

  // The break window, as far as the engine sees it: the user rests for the break's length,
  // then the end of the break is reported.
  long long rest_until = -1;
  std::int16_t resting_for = 0;
  long long second = 0;  // seconds since the start
  world_.listener.on_break = [&](const RaisedBreak& b) {
    rest_until = second + b.duration;
    resting_for = b.type;
  };
  double micro_end = engine->stats_last_micropauseend;
  double rest_end = engine->stats_last_restbreakend;
  std::vector<int> micro_checks, rest_checks;
  std::map<std::string, std::string> seen;  // checkpoint -> what the stores held

  const long long day = 86400;
  for (second = 1; second <= day; ++second) {
    world_.clock.advance(1);
    const LocalTime t = world_.clock.now();
    SCOPED_TRACE(world_.clock.text());
    world_.heartbeat(*engine, second > rest_until && works_at(t));

    if (second == rest_until) {
      (resting_for == kMicroPause ? engine->stats_last_micropauseend
                                  : engine->stats_last_restbreakend) = to_serial_date(t);
      micro_end = engine->stats_last_micropauseend;
      rest_end = engine->stats_last_restbreakend;
    }
    if (engine->stats_last_micropauseend != micro_end) {
      micro_end = engine->stats_last_micropauseend;
      micro_checks.push_back(minute_of(t));
    }
    if (engine->stats_last_restbreakend != rest_end) {
      rest_end = engine->stats_last_restbreakend;
      rest_checks.push_back(minute_of(t));
    }

    const std::string now = world_.clock.text().substr(11);
    if (now == "10:00:59" || now == "10:01:30") {
      EXPECT_EQ(registry_statistics(world_, "pattern_value") == engine->usage_get_pattern(),
                now == "10:00:59")
          << "the registry copy is written in second 59 only";
    }
    if (now == "10:59:58") {
      EXPECT_EQ(stored_day_pattern(database(), 2011, 2, 7)->substr(599, 2), "AX")
          << "the row as saved at 09:59:59";
    }
    if (now == "10:59:59" || now == "23:59:59") {
      EXPECT_EQ(stored_day_pattern(database(), 2011, 2, 7), engine->usage_get_pattern());
    }
    if (second == day - 1) seen["day"] = engine->usage_get_pattern();
  }

  std::vector<int> raised;
  for (const auto& b : world_.listener.breaks) {
    raised.push_back(b.minute);
    EXPECT_EQ(b.type, kMicroPause) << b.at;
    EXPECT_EQ(b.manual, kFlagFalse) << b.at;
    EXPECT_EQ(b.duration, 60) << b.at;
  }
  EXPECT_EQ(raised, (std::vector<int>{512, 554, 575, 596, 617, 663, 684, 705, 810, 831, 877, 898,
                                      919, 940, 961, 982, 1003}));
  EXPECT_EQ(micro_checks,
            (std::vector<int>{21,   42,   63,   84,   105,  126,  147,  168,  189,  235,  256,
                              277,  298,  319,  340,  361,  382,  403,  449,  470,  491,  533,
                              726,  747,  768,  789,  1024, 1045, 1091, 1112, 1133, 1154, 1175,
                              1196, 1217, 1238, 1259, 1305, 1326, 1347, 1368, 1389, 1410, 1431}))
      << "the Micro Pauses that passed as not needed";
  EXPECT_EQ(rest_checks, (std::vector<int>{210, 424, 638, 852, 1066, 1280}));

  // The day's pattern and its totals.
  std::string expected(1440, 'L');
  for (int m = 480; m < 720; ++m) expected[m] = 'A';
  for (int m = 780; m < 1020; ++m) expected[m] = 'A';
  for (int m : {526, 527, 528, 548, 549, 625, 626, 627, 628, 629, 630}) expected[m] = 'L';
  EXPECT_EQ(seen["day"], expected);

  // The tick at midnight started the new day.
  EXPECT_EQ(world_.listener.new_days, 1);
  EXPECT_EQ(engine->usage_get_pattern(), "L" + std::string(1439, 'X'));
  EXPECT_EQ(stored_day_pattern(database(), 2011, 2, 7), expected);
  EXPECT_EQ(stored_day_pattern(database(), 2011, 2, 8), std::nullopt);
  engine.reset();
  EXPECT_EQ(stored_day_pattern(database(), 2011, 2, 8), "L" + std::string(1439, 'X'))
      << "saved when the engine is released";
  EXPECT_EQ(stored_day_rows(database()), 2);
}

}  // namespace
}  // namespace lumora::test
