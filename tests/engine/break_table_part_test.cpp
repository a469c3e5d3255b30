// The day's break table on its own: planned from a plan and a minute, without an engine.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/break_table.h"
#include "engine/break_types.h"
#include "engine_internals.h"

namespace lumora {
namespace {

// Micro Pauses of a minute after 20 minutes of work, a Rest Break of 5 minutes in place of
// every 10th.
BreakPlan default_plan() {
  return BreakPlan{.micro_space_seconds = 20 * 60,
                   .micro_mark_seconds = 60,
                   .rest_mark_seconds = 5 * 60,
                   .rest_type = kRepeatingRestBreaks,
                   .rest_every = 10,
                   .pad_minutes = 20,
                   .fixed_times = "600,900"};
}

TEST(BreakTablePart, ABuildPlansTheGridAndClosesThePast) {
  std::vector<std::string> log;
  BreakTable table([&log](const std::string& line) { log.push_back(line); });
  table.build(default_plan(), 540, false);
  EXPECT_EQ(table_breaks(table, kMicroPause, 500, 600),
            (std::vector<int>{504, 525, 546, 567, 588}));
  EXPECT_EQ(table.row(525)[kColHandled], 1) << "the past";
  EXPECT_EQ(table.row(546), (BreakTable::Row{0, kMicroPause, 0, 0}));
  EXPECT_EQ(table.next_open_row(540), 546);
  EXPECT_EQ(table.next_open_row(547), 567);
  // The 10th Micro Pause from 09:15 is a Rest Break and the grid after it moves by 4 minutes.
  EXPECT_EQ(table_breaks(table, kRestBreak, 0, 1439).front(), 756);
  EXPECT_EQ(table_breaks(table, kMicroPause, 757, 790), (std::vector<int>{781}));
  EXPECT_EQ(log.front(), "schedule_insert( 756, 4 )");
  EXPECT_EQ(log.back(), "schedule_pad() :: not required due to repetitive breaks");
}

TEST(BreakTablePart, JustStartedLeavesTheFirstQuarterHourFree) {
  BreakTable table;
  table.build(default_plan(), 540, true);
  EXPECT_EQ(table_breaks(table, 0, 0, 555), std::vector<int>{});
  EXPECT_EQ(table.next_open_row(0), 567);
}

TEST(BreakTablePart, FixedRestBreaksStayAndCloseTheirNeighbours) {
  BreakPlan plan = default_plan();
  plan.rest_type = kFixedRestBreaks;
  BreakTable table;
  table.build(plan, 540, false);
  EXPECT_EQ(table_breaks(table, kRestBreak, 0, 4000), (std::vector<int>{600, 900}));
  EXPECT_EQ(table.row(588)[kColHandled], 1) << "within 20 minutes before";
  EXPECT_EQ(table.row(567)[kColHandled], 0);
  table.remove(plan, 540, 3);
  EXPECT_EQ(table_breaks(table, kRestBreak, 0, 4000), (std::vector<int>{600, 900}))
      << "fixed Rest Breaks do not move";
}

TEST(BreakTablePart, ARequestIsEnteredAndAMinuteOutsideThrows) {
  BreakTable table;
  table.build(default_plan(), 540, false);
  table.enter_request(default_plan(), 540, 541, kRestBreak);
  EXPECT_EQ(table.row(541), (BreakTable::Row{0, kRestBreak, 0, 1}));
  EXPECT_EQ(table.next_open_row(540), 541);
  table.mark_handled(541);
  EXPECT_EQ(table.next_open_row(540), 546);
  EXPECT_THROW(table.enter_request(default_plan(), 540, 4001, kMicroPause), std::out_of_range);
  EXPECT_THROW(table.remove(default_plan(), 540, -1), std::out_of_range);
  table.clear();
  EXPECT_EQ(table.next_open_row(0), -1);
}

}  // namespace
}  // namespace lumora
