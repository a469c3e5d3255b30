/*
 * Pins down how settings are turned from stored text into values and back, and in which order they
 * are saved. The tests call the conversion functions directly, with no hive involved. Text that
 * cannot be converted must raise ConversionError instead of giving some fallback value.
 */
#include "persistence/settings_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "persistence/clsRegistry.h"
#include "util/numeric.h"

namespace lumora {
namespace {

TEST(SettingsValues, SaveOrderIsLoadOrderWithoutTheWebAddresses) {
  std::string saved;
  for (const auto& value : saved_setting_values()) saved += std::string(value.name) + " ";
  EXPECT_EQ(saved,
            "break1_space_value break1_mark_value break1_mark_units break1_message "
            "break1_cancel break1_postpone break2_space_value break2_mark_value break2_cancel "
            "break2_postpone break2_message break2_type break2_schedule breaks_enabled "
            "usage_threshold break_hold_quiet break_sound break_hold_calls break_hold_programs "
            "config_01 ");
  // The last value saved, config_01, belongs to the machine-wide root.
  EXPECT_EQ(saved_setting_values().back().root, HKEY_LOCAL_MACHINE);
}

TEST(SettingsValues, WholeNumbersConvertOrFail) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> expected;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Spaces around a number are
  // ignored, but letters after it fail. 2147483647 is the largest 32-bit value, and one more must
  // fail, not wrap around.
  const Case cases[] = {
      {"20", 20},         {" 7 ", 7},    {"-3", -3},
      {"2.5", 2},         {"3.5", 4},    {"abc", {}},
      {"", {}},           {"12abc", {}}, {"2147483647", 2147483647},
      {"2147483648", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.expected) {
      EXPECT_EQ(setting_to_whole32(c.text), *c.expected);
    } else {
      EXPECT_THROW(setting_to_whole32(c.text), ConversionError);
    }
  }
  EXPECT_EQ(setting_to_whole16("240"), 240);
  // 40000 fits in 32 bits but lies above 32767, the 16-bit limit.
  EXPECT_THROW(setting_to_whole16("40000"), ConversionError);
}

TEST(SettingsValues, FlagsAreWordsInAnyCaseOrNumbers) {
  struct Case {
    const char* text;
    std::optional<bool> expected;
  };
  // Any number other than 0 counts as true, also a negative one. Words must match as a whole, so
  // "Truely" fails although it starts with "True".
  const Case cases[] = {
      {"True", true}, {"FALSE", false}, {"tRuE", true}, {"0", false},   {"-1", true},
      {"2", true},    {"yes", {}},      {"", {}},       {"Truely", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.expected) {
      EXPECT_EQ(setting_to_flag(c.text), *c.expected);
    } else {
      EXPECT_THROW(setting_to_flag(c.text), ConversionError);
    }
  }
  EXPECT_EQ(flag_setting_text(true), "True");
  EXPECT_EQ(flag_setting_text(false), "False");
}

TEST(SettingsValues, ScheduleItemsMustBeWholeNumbers) {
  EXPECT_NO_THROW(check_schedule_setting("600,900"));
  // An empty text is a schedule without items and passes, while an empty item between two commas
  // does not.
  EXPECT_NO_THROW(check_schedule_setting(""));
  EXPECT_THROW(check_schedule_setting("600,noon"), ConversionError);
  EXPECT_THROW(check_schedule_setting("600,,900"), ConversionError);
}

TEST(SettingsValues, UnreadableMessageNamesTheValueItsTextAndTheDefault) {
  // The checks below rely on the first setting being break1_space_value with the default 20.
  const auto& value = setting_values()[0];
  const std::string message = unreadable_setting_message(value, "twenty");
  EXPECT_NE(message.find("break1_space_value"), std::string::npos);
  EXPECT_NE(message.find("\"twenty\""), std::string::npos);
  EXPECT_NE(message.find("\"20\""), std::string::npos);
}

}  // namespace
}  // namespace lumora
