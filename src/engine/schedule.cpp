// clsLumora: the day's break table planned from the settings of the moment.
#include "engine/clsLumora.h"

namespace lumora {

// Filled by position, so the order must follow the members of BreakPlan; break2_space_value_
// stands before break1_space_value_. Each schedule method builds a fresh plan, so a changed
// setting counts from the next call on.
BreakPlan clsLumora::break_plan() const {
  return BreakPlan{break1_space_seconds_, break1_mark_seconds_, break2_mark_seconds_, break2_type_,
                   break2_space_value_,   break1_space_value_,  break2_schedule_};
}

void clsLumora::schedule_build() {
  // The last argument tells whether the program has only just started: true at 59 seconds after
  // application_started, false from 60 on.
  break_table_.build(break_plan(), oFunctions().f_now2mins(),
                     seconds_since(application_started) < 60);
}

void clsLumora::schedule_pad() { break_table_.pad(break_plan(), oFunctions().f_now2mins()); }

void clsLumora::schedule_scheduled() {
  break_table_.enter_fixed_rest_breaks(break_plan(), oFunctions().f_now2mins());
}

void clsLumora::schedule_temporary(std::int16_t iStartTime, std::int16_t iType) {
  break_table_.enter_request(break_plan(), oFunctions().f_now2mins(), iStartTime, iType);
}

void clsLumora::schedule_insert(std::int16_t insertPoint, std::int16_t insertLength) {
  break_table_.insert(break_plan(), oFunctions().f_now2mins(), insertPoint, insertLength);
}

void clsLumora::schedule_remove(std::int16_t removeLength) {
  break_table_.remove(break_plan(), oFunctions().f_now2mins(), removeLength);
}

}  // namespace lumora
