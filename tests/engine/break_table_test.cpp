// The day's break table: the build, the fixed Rest Breaks and the moves.
#include <gtest/gtest.h>

#include <vector>

#include "engine_harness.h"
#include "engine_internals.h"

namespace lumora::test {
namespace {

using Inspector = clsLumoraInspector;

// Each test gets its own world and engine from SetUp, so it may change the table freely. engine_
// is declared after world_ and is therefore destroyed first, while the clock, folder and listener
// it was made with still exist.
class BreakTableTest : public ::testing::Test {
 protected:
  // A fresh engine at 09:00:00 with the default settings and its first table.
  void SetUp() override {
    engine_ = world_.new_engine();
    apply_default_settings(*engine_);
    // The setters store values; this call works out the lengths and builds the table from them,
    // which is why use_fixed_rest_breaks calls it again.
    engine_->settings_change();
  }

  void use_fixed_rest_breaks() {
    engine_->break2_type(kFixedRestBreaks);
    engine_->settings_change();
  }

  EngineWorld world_{{.start = {2011, 2, 7, 9, 0, 0}}};
  std::unique_ptr<clsLumora> engine_;
};

TEST_F(BreakTableTest, DefaultsAtNineGiveTheFirstBreakAt0927AndTheRestBreakAt1236) {
  // The grid counts from midnight in steps of 21 minutes, 20 of work and 1 of pause. 26 * 21 = 546
  // falls in the free quarter hour 540..555, so 27 * 21 = 567 comes first. Unlike a later rebuild,
  // this build also leaves the earlier rows empty.
  EXPECT_EQ(table_breaks(engine_->break_table(), 0, 0, 555), std::vector<int>{})
      << "no break in the first quarter hour after start";
  EXPECT_EQ(engine_->next_break_type(), kMicroPause);
  EXPECT_EQ(engine_->next_break_time(), 567);
  EXPECT_EQ(engine_->next_break_duration(), 60);
  // Every 10th Micro Pause from 09:15 becomes a Rest Break; the grid after each one moves
  // by the 4 minutes the Rest Break is longer.
  EXPECT_EQ(table_breaks(engine_->break_table(), kRestBreak, 0, 1439),
            (std::vector<int>{756, 970, 1184, 1398}));
  // The 10th break from 567 is 567 + 9 * 21 = 756. The next one comes 21 + 4 minutes later at 781,
  // and counting ten again from there gives 781 + 189 = 970.
  EXPECT_EQ(table_breaks(engine_->break_table(), kMicroPause, 736, 800), (std::vector<int>{781}))
      << "777 moves to 781";
  EXPECT_EQ(table_breaks(engine_->break_table(), kMicroPause, 556, 735),
            (std::vector<int>{567, 588, 609, 630, 651, 672, 693, 714, 735}));
}

TEST_F(BreakTableTest, ARebuildLaterInTheDayClosesThePastInsteadOfClearingIt) {
  world_.clock.set_time(10, 0, 0);
  // Minute 21 was empty after the first build, so the rebuild plans the grid from midnight again
  // and flags the past. Whole rows are compared because table_breaks looks at the type and would
  // not show the flag.
  engine_->settings_change();
  EXPECT_EQ(engine_->break_table().row(21), (BreakTable::Row{0, kMicroPause, 1, 0}));
  EXPECT_EQ(engine_->break_table().row(588), (BreakTable::Row{0, kMicroPause, 1, 0}));
  EXPECT_EQ(engine_->break_table().row(609), (BreakTable::Row{0, kMicroPause, 0, 0}));
  // The Rest Break walk starts at 10:15: the 10th Micro Pause from 630 is 819.
  EXPECT_EQ(table_breaks(engine_->break_table(), kRestBreak, 0, 1439).front(), 819);
}

// A fixed Rest Break does not shift the grid. It closes the rows from 20 minutes before to 26
// minutes after it, 580..626 and 880..926 here, whether they hold a break or not. Its own row
// stays open so that it can still fire.
TEST_F(BreakTableTest, FixedRestBreaksCloseTheMicroPausesAroundThem) {
  use_fixed_rest_breaks();
  EXPECT_EQ(table_breaks(engine_->break_table(), kRestBreak, 0, 4000),
            (std::vector<int>{600, 900}));
  for (int r = 580; r <= 626; ++r) {
    if (r == 600) continue;
    EXPECT_EQ(engine_->break_table().row(r)[kColHandled], 1) << "row " << r;
  }
  EXPECT_EQ(engine_->break_table().row(579)[kColHandled], 0);
  EXPECT_EQ(engine_->break_table().row(627)[kColHandled], 0);
  EXPECT_EQ(engine_->break_table().row(600), (BreakTable::Row{0, kRestBreak, 0, 0}));
  const auto open = table_open_breaks(engine_->break_table(), kMicroPause, 556, 1000);
  EXPECT_EQ(open, (std::vector<int>{567, 630, 651, 672, 693, 714, 735, 756, 777, 798, 819, 840, 861,
                                    945, 966, 987}))
      << "588, 609 and 882, 903, 924 are closed";
}

// The text is written straight into the engine because the property refuses an item like "abc".
// Items that are empty, not whole numbers or outside 0..4000 are skipped without losing the ones
// after them; 0 and 4000 themselves are valid.
TEST_F(BreakTableTest, FixedRestBreakTextsWithBlanksEmptyOrInvalidItemsStillPlaceTheValidOnes) {
  engine_->break2_type(kFixedRestBreaks);
  const std::vector<std::string> texts = {
      "600,900",      " 600 , 900 ",  "600,,900", "600,abc,900", "-5,600,900",
      "600,4001,900", "600,12.5,900", "600, 900", ",600,900,",   "600,900   ",
  };
  for (const auto& text : texts) {
    Inspector::set_schedule_text(*engine_, text);
    Inspector::schedule_scheduled(*engine_);
    EXPECT_EQ(table_breaks(engine_->break_table(), kRestBreak, 0, 4000),
              (std::vector<int>{600, 900}))
        << '"' << text << '"';
  }
  Inspector::set_schedule_text(*engine_, "0,4000");
  Inspector::schedule_scheduled(*engine_);
  EXPECT_EQ(table_breaks(engine_->break_table(), kRestBreak, 0, 4000), (std::vector<int>{0, 4000}));
}

TEST_F(BreakTableTest, TemporaryBreakReopensAHandledMicroPauseAsAsked) {
  world_.clock.set_time(10, 9, 30);
  engine_->settings_change();  // closes every row up to 10:09
  ASSERT_EQ(engine_->break_table().row(609), (BreakTable::Row{0, kMicroPause, 1, 0}));
  // A request overwrites the row: the handled flag returns to 0 and the last column becomes 1. Row
  // 610 held no break before, so a request needs no planned one.
  engine_->schedule_temporary(609, kMicroPause);
  EXPECT_EQ(engine_->break_table().row(609), (BreakTable::Row{0, kMicroPause, 0, 1}));
  engine_->schedule_temporary(610, kRestBreak);
  EXPECT_EQ(engine_->break_table().row(610), (BreakTable::Row{0, kRestBreak, 0, 1}));
  EXPECT_THROW(engine_->schedule_temporary(4001, kMicroPause), std::out_of_range);
  EXPECT_THROW(engine_->schedule_temporary(-1, kMicroPause), std::out_of_range);
}

TEST_F(BreakTableTest, InsertMovesOnlyTheTypesLater) {
  Inspector::set_row(*engine_, 630, kMicroPause, 1, 0);  // a handled flag stays at its minute
  // Types after row 600 move 3 rows later, 609 to 612 and 630 to 633, and leave 601..603 empty.
  // The flags do not travel, so the pause that arrives at 633 is still open.
  engine_->schedule_insert(600, 3);
  EXPECT_EQ(table_breaks(engine_->break_table(), kMicroPause, 590, 640),
            (std::vector<int>{612, 633}));
  EXPECT_EQ(table_breaks(engine_->break_table(), 0, 601, 603), std::vector<int>{});
  EXPECT_EQ(engine_->break_table().row(630)[kColHandled], 1);
  EXPECT_EQ(engine_->break_table().row(633)[kColHandled], 0);
  EXPECT_THROW(engine_->schedule_insert(-2, 3), std::out_of_range);
  EXPECT_THROW(engine_->schedule_insert(600, -1), std::out_of_range);
}

TEST_F(BreakTableTest, InsertWithFixedRestBreaksPutsThemBackAtTheirMinutes) {
  use_fixed_rest_breaks();
  // The shift alone would carry 600 to 605 and 900 to 905. Row 635 lies past the closed rows
  // 580..626, so the pause moved there stays open.
  engine_->schedule_insert(590, 5);
  EXPECT_EQ(table_breaks(engine_->break_table(), kRestBreak, 0, 4000),
            (std::vector<int>{600, 900}));
  EXPECT_EQ(engine_->break_table().row(635), (BreakTable::Row{0, kMicroPause, 0, 0}))
      << "the Micro Pause of 630 moved 5 minutes";
}

TEST_F(BreakTableTest, RemoveWithRepeatingRestBreaksMovesTheWholeTableEarlier) {
  // A typist who has not rested, so a computed break is shown when it fires.
  world_.tick_until(*engine_, at(world_.clock, 10, 4, 59), always_typing);
  // Three known rows make the move easy to trace: 609 - 8 = 601, 613 - 8 = 605 and 4000 - 8 =
  // 3992. Nothing lies 8 rows past 4000, so that row also keeps its old break.
  Inspector::clear_table(*engine_);
  Inspector::set_row(*engine_, 609, kMicroPause, 0, 0);
  Inspector::set_row(*engine_, 613, kMicroPause, 0, 0);
  Inspector::set_row(*engine_, 4000, kMicroPause, 0, 0);
  world_.listener.breaks.clear();
  // The clock enters minute 605 without a tick, so the row moved there is still open when the
  // heartbeat below looks at it.
  world_.clock.advance(1);
  engine_->schedule_remove(8);
  EXPECT_EQ(table_breaks(engine_->break_table(), 0, 0, 4000),
            (std::vector<int>{601, 605, 3992, 4000}))
      << "the last rows keep their values";
  // 601 lies before the current minute and never fires; 605 is the current minute.
  world_.heartbeat(*engine_, true);
  ASSERT_EQ(world_.listener.breaks.size(), 1u);
  EXPECT_EQ(world_.listener.breaks[0].minute, 605);
  EXPECT_EQ(world_.listener.breaks[0].manual, kFlagFalse);
  EXPECT_THROW(engine_->schedule_remove(-1), std::out_of_range);
}

TEST_F(BreakTableTest, RemoveWithFixedRestBreaksLeavesThemAndReclosesAroundThem) {
  use_fixed_rest_breaks();
  // The types move 5 rows, 588 to 583 and 651 to 646 for example, and the closed rows are then set
  // again around the unmoved 600.
  engine_->schedule_remove(5);
  EXPECT_EQ(table_breaks(engine_->break_table(), kRestBreak, 0, 4000),
            (std::vector<int>{600, 900}));
  EXPECT_EQ(engine_->break_table().row(562), (BreakTable::Row{0, kMicroPause, 0, 0}));
  EXPECT_EQ(engine_->break_table().row(583), (BreakTable::Row{0, kMicroPause, 1, 0}))
      << "moved into the rows before 600 and closed again";
  EXPECT_EQ(engine_->break_table().row(625), (BreakTable::Row{0, kMicroPause, 1, 0}));
  EXPECT_EQ(engine_->break_table().row(646), (BreakTable::Row{0, kMicroPause, 0, 0}))
      << "its flag cleared, far enough from 600";
  EXPECT_EQ(engine_->break_table().row(651)[kColType], 0);
}

}  // namespace
}  // namespace lumora::test
