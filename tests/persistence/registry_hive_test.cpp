/*
 * Exercises RegistryHive without files or a real registry: hives are built in memory or parsed
 * from literal text, then compared through their text form or through key and value lookups. Most
 * text tests run a round trip, set_string or set_value, then to_text, then parse, so a slip in
 * either writer or reader shows up as lost or altered data. Strict parsing reports damage by
 * throwing HiveParseError, while parse_readable keeps what it can and describes the damage in an
 * optional. The last tests cover the name rules, key deletion and path splitting that callers rely
 * on.
 */
#include "persistence/registry_hive.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lumora {
namespace {

// Key paths leave out the root; the hive holds that name itself and writes it in front of each
// section, so the same path works in a user hive and a machine hive.
const KeyPath kConfiguration{"SOFTWARE", "Quarnel", "Lumora", "Configuration"};
const KeyPath kStatistics{"SOFTWARE", "Quarnel", "Lumora", "Statistics"};

// Builds the value as stored, four raw bytes with the lowest first: 10 becomes 0A 00 00 00, which
// the text form shows the other way round as dword:0000000a.
HiveValue dword_value(std::string name, std::uint32_t number) {
  HiveValue value;
  value.name = std::move(name);
  value.type = kRegDword;
  for (int i = 0; i < 4; ++i) value.data += static_cast<char>((number >> (8 * i)) & 0xFF);
  return value;
}

// The root name has to be handed on, because parse rejects a section under another root. Text that
// cannot be read throws here and so fails the calling test.
RegistryHive reparsed(const RegistryHive& hive) {
  return RegistryHive::parse(hive.to_text(), hive.root_name());
}

// Pins the exact layout: sections and values come out in the order they were set, backslashes and
// quotes inside a text are escaped, and a blank line closes each section.
TEST(RegistryHiveText, SmallHiveReadsAsAPersonWouldWriteIt) {
  RegistryHive hive("HKEY_CURRENT_USER");
  hive.set_string(kConfiguration, "break1_message", "Micro Pause");
  hive.set_string(kConfiguration, "path", "C:\\say \"hi\"");
  hive.set_value(kConfiguration, dword_value("count", 10));
  hive.set_string(kStatistics, "pattern_date", "05022011");
  EXPECT_EQ(hive.to_text(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
            "\"break1_message\"=\"Micro Pause\"\n"
            "\"path\"=\"C:\\\\say \\\"hi\\\"\"\n"
            "\"count\"=dword:0000000a\n"
            "\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Statistics]\n"
            "\"pattern_date\"=\"05022011\"\n"
            "\n");
}

// A quoted text has to stay on one line, so a text with a line break goes out as UTF-16LE bytes
// with two closing zero bytes. The terminator belongs to the file only: the value read back is the
// four characters again, without a nul at the end.
TEST(RegistryHiveText, LineBreaksAreWrittenAsHexTextAndReadBackExactly) {
  RegistryHive hive("HKEY_CURRENT_USER");
  hive.set_string(kConfiguration, "message", "a\r\nb");
  const std::string text = hive.to_text();
  EXPECT_NE(text.find("\"message\"=hex(1):61,00,0d,00,0a,00,62,00,00,00\n"), std::string::npos)
      << text;
  EXPECT_EQ(reparsed(hive).find_value(kConfiguration, "message")->data, "a\r\nb");
}

TEST(RegistryHiveText, TrickyTextsAndNamesSurviveTheFile) {
  // The first member serves as value name as well, so names are put through the same quoting. They
  // must differ by more than letter case, or a later entry would overwrite an earlier one. Texts
  // holding a nul are given an explicit length, since a plain literal would stop there; "x\0"
  // shows that a nul of the text's own is not mistaken for the terminator.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"quotes", "\"quoted\" and \"\""},
      {"backslashes", "\\\\server\\share\\"},
      {"lone backslash", "\\"},
      {"utf8", "Pause – café ✓ 日本語 😀"},
      {"crlf", "first line\r\nsecond line"},
      {"lf only", "\n"},
      {"tab", "a\tb"},
      {"control", std::string("bell\a and nul \0 inside", 22)},
      {"trailing nul", std::string("x\0", 2)},
      {"outer spaces", "  padded  "},
      {"equals=and]brackets[", "=]\"=\"["},
      {"; not a comment", "; still text"},
      {"", "the default value"},
      {"a long one", std::string(1440, 'X')},
      {"long with a break", std::string(300, 'y') + "\n" + std::string(300, 'z')},
  };
  RegistryHive hive("HKEY_LOCAL_MACHINE");
  for (const auto& [name, text] : cases) hive.set_string(kConfiguration, name, text);
  const RegistryHive back = reparsed(hive);
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    const HiveValue* value = back.find_value(kConfiguration, name);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->type, kRegSz);
    EXPECT_EQ(value->data, text);
  }
  // Writing the reparsed hive must give identical text, so repeated load and save cycles do not
  // make the file drift.
  EXPECT_EQ(back.to_text(), hive.to_text());
}

TEST(RegistryHiveText, HandWrittenFileKeepsCommentsAndEveryTypeOnRewrite) {
  // Mixes forms the writer itself does not produce: a byte order mark, CRLF line ends, spaces
  // around the equals sign, an indented line, a lone backslash, a short upper-case DWORD and a hex
  // list continued on a second line.
  const std::string written =
      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
      "\r\n"
      "; Lumora settings, edited by hand\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\r\n"
      "; twenty minutes\r\n"
      "\"break1_space_value\" = \"20\"\r\n"
      "  \"folder\"=\"C:\\temp\"\r\n"
      "\"Count\"=DWORD:1F\r\n"
      "@=\"default\"\r\n"
      "\"expand\"=hex(2):25,00,50,00,41,00,\\\r\n"
      "  54,00,48,00,25,00,00,00\r\n"
      "\"multi\"=hex(7):61,00,00,00,00,00\r\n"
      "\"qword\"=hex(b):01,02,03,04,05,06,07,08\r\n"
      "\"blob\"=hex:de,ad,be,ef\r\n"
      "\"none\"=hex(0):\r\n"
      "\"odd text\"=hex(1):41,00,42\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Empty]\r\n"
      "; the end\r\n";
  RegistryHive hive = RegistryHive::parse(written, "HKEY_CURRENT_USER");
  EXPECT_EQ(hive.find_value(kConfiguration, "folder")->data, "C:\\temp");
  EXPECT_EQ(hive.find_value(kConfiguration, "count")->type, kRegDword);
  // Three bytes cannot form whole UTF-16 units, so the value is flagged instead of converted, and
  // its bytes are written back unchanged below.
  EXPECT_TRUE(hive.find_value(kConfiguration, "odd text")->undecodable_text);
  // The name matches despite its letter case, and true means the stored data changed from 20 to
  // 25. The rewritten line keeps the spelling found in the file.
  EXPECT_TRUE(hive.set_string(kConfiguration, "BREAK1_SPACE_VALUE", "25"));

  // Formatting is normalised while content stays: LF ends, no byte order mark, escaped
  // backslashes, eight-digit dwords and joined hex data. Comments keep their place before the
  // section or value they preceded, and the one at the very end still ends the text.
  EXPECT_EQ(hive.to_text(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "; Lumora settings, edited by hand\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
            "; twenty minutes\n"
            "\"break1_space_value\"=\"25\"\n"
            "\"folder\"=\"C:\\\\temp\"\n"
            "\"Count\"=dword:0000001f\n"
            "@=\"default\"\n"
            "\"expand\"=hex(2):25,00,50,00,41,00,54,00,48,00,25,00,00,00\n"
            "\"multi\"=hex(7):61,00,00,00,00,00\n"
            "\"qword\"=hex(b):01,02,03,04,05,06,07,08\n"
            "\"blob\"=hex:de,ad,be,ef\n"
            "\"none\"=hex(0):\n"
            "\"odd text\"=hex(1):41,00,42\n"
            "\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Empty]\n"
            "\n"
            "; the end\n");
}

TEST(RegistryHiveText, LongHexDataIsWrappedAndJoinedAgain) {
  RegistryHive hive("HKEY_CURRENT_USER");
  HiveValue blob;
  blob.name = "blob";
  blob.type = kRegBinary;
  for (int i = 0; i < 200; ++i) blob.data += static_cast<char>(i);
  hive.set_value(kConfiguration, blob);
  const std::string text = hive.to_text();
  // Measures each line up to its line feed, which is not counted. Two hundred bytes need about 600
  // characters as hex, so without wrapping the limit of 80 would be far exceeded.
  std::size_t longest = 0, start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    longest = std::max(longest, end - start);
  }
  EXPECT_LE(longest, 80u);
  EXPECT_EQ(reparsed(hive).find_value(kConfiguration, "blob")->data, blob.data);
}

TEST(RegistryHiveText, UnreadableLinesAreNamedByNumber) {
  const std::string header = "Windows Registry Editor Version 5.00\n\n";
  const std::string section = "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel]\n";
  struct Case {
    std::string text;
    int line;
  };
  const std::vector<Case> cases = {
      {"REGEDIT4\n", 1},
      {"\n" + header, 1},
      {header + "\"early\"=\"value\"\n", 3},
      {header + section + "\"open=\"text\n", 4},
      {header + section + "\"name\"=\"unclosed\n", 4},
      {header + section + "\"name\"=\"text\" junk\n", 4},
      {header + section + "\"name\"\n", 4},
      {header + section + "\"n\"=dword:123456789\n", 4},
      {header + section + "\"n\"=dword:12g4\n", 4},
      {header + section + "\"n\"=hex:01,2,zz\n", 4},
      {header + section + "\"n\"=hex(7:00\n", 4},
      {header + section + "\"n\"=-\n", 4},
      {header + section + "\"n\"=text\n", 4},
      {header + section + "just words\n", 4},
      {header + "[-HKEY_CURRENT_USER\\SOFTWARE]\n", 3},
      {header + "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n", 3},
      {header + "[HKEY_CURRENT_USER\\SOFTWARE\n", 3},
      {header + section + "\"ok\"=hex:01,\\\n  02,\\\n  0x\n\"bad\n", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      RegistryHive::parse(c.text, "HKEY_CURRENT_USER", "/some/user.reg");
      // Reached only when parse did not throw, which would mean that bad text was accepted.
      ADD_FAILURE() << "parsed";
    } catch (const HiveParseError& error) {
      EXPECT_EQ(error.line(), c.line) << error.what();
      // Searching backwards from position 0 can match only at the start, so this demands that the
      // message begins with the file name and line, such as "/some/user.reg:4: ".
      EXPECT_EQ(
          std::string(error.what()).rfind("/some/user.reg:" + std::to_string(c.line) + ": ", 0), 0u)
          << error.what();
    }
  }
}

TEST(RegistryHiveText, LinesThatAreNotUtf8AreReadAsWindows1252) {
  // An ANSI export: a Latin-1 letter, the euro sign and typographic quotes of the code page,
  // beside a line that is UTF-8 already.
  const std::string text =
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel]\n"
      "\"ansi\"=\"Pause f\xFCr \x80 5 \x93now\x94\"\n"
      "\"utf8\"=\"f\xC3\xBCr\"\n"
      "\"n\xE4me\"=\"\xC3\x28\"\n";
  // The encoding is chosen line by line. Decoding the whole text as Windows-1252 because of its
  // first value would turn the valid UTF-8 in the second into two wrong letters.
  const RegistryHive hive = RegistryHive::parse(text, "HKEY_CURRENT_USER");
  const KeyPath key{"SOFTWARE", "Quarnel"};
  ASSERT_NE(hive.find_value(key, "ansi"), nullptr);
  EXPECT_EQ(hive.find_value(key, "ansi")->data,
            "Pause f\xC3\xBCr \xE2\x82\xAC 5 \xE2\x80\x9Cnow\xE2\x80\x9D");
  EXPECT_EQ(hive.find_value(key, "utf8")->data, "f\xC3\xBCr");
  ASSERT_NE(hive.find_value(key, "n\xC3\xA4me"), nullptr);
  // C3 opens a two-byte UTF-8 sequence, but 28 cannot continue it, so both bytes are taken singly:
  // C3 becomes the letter U+00C3, written C3 83, and 28 stays a parenthesis.
  EXPECT_EQ(hive.find_value(key, "n\xC3\xA4me")->data, "\xC3\x83(");
  // Written back as UTF-8, it reads back the same.
  const RegistryHive again = RegistryHive::parse(hive.to_text(), "HKEY_CURRENT_USER");
  EXPECT_EQ(again.find_value(key, "ansi")->data, hive.find_value(key, "ansi")->data);
}

TEST(RegistryHiveText, TheReadablePartOfADamagedTextIsKeptAndTheDamageDescribed) {
  const std::string header = "Windows Registry Editor Version 5.00\n\n";
  const std::string good = "[HKEY_CURRENT_USER\\SOFTWARE\\Good]\n\"a\"=\"1\"\n";
  struct Case {
    std::string text;
    int first_bad_line;
    int bad_lines;
    std::vector<std::string> values;  // of SOFTWARE\Good, in order
  };
  const std::vector<Case> cases = {
      {header + good, 0, 0, {"a"}},
      {header + good + "garbage\n\"b\"=\"2\"\n", 5, 1, {"a", "b"}},
      {header + good + "\"b\"=dword:xyz\n\"c\"=\"3\"\n", 5, 1, {"a", "c"}},
      // The values of a section that cannot be read have no key to go to.
      {header + good + "[HKEY_CURRENT_USER\\SOFTWARE\\Bad\n\"x\"=\"1\"\n" + good + "\"d\"=\"4\"\n",
       5,
       2,
       {"a", "d"}},
      {"REGEDIT4\n\n" + good, 1, 1, {"a"}},
      {header + good + std::string("\x01\x02\xFF\xFE\n", 5), 5, 1, {"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<HiveDamage> damage;
    const RegistryHive hive =
        RegistryHive::parse_readable(c.text, "HKEY_CURRENT_USER", "/x/user.reg", damage);
    if (c.bad_lines == 0) {
      EXPECT_FALSE(damage.has_value());
    } else {
      ASSERT_TRUE(damage.has_value());
      EXPECT_EQ(damage->line, c.first_bad_line);
      EXPECT_EQ(damage->bad_lines, c.bad_lines);
      EXPECT_FALSE(damage->reason.empty());
      // The same text must fail the strict parser, so the two entry points agree on what counts as
      // damage.
      EXPECT_THROW(RegistryHive::parse(c.text, "HKEY_CURRENT_USER"), HiveParseError);
    }
    std::vector<std::string> names;
    for (const auto& key : hive.keys()) {
      if (key.path == KeyPath{"SOFTWARE", "Good"})
        for (const auto& value : key.values) names.push_back(value.name);
    }
    EXPECT_EQ(names, c.values);
  }
}

TEST(RegistryHiveText, EmptyTextIsAnEmptyHive) {
  // Text with nothing but white space needs no header line, unlike text that has content.
  for (const std::string text : {"", "\n", "  \r\n"}) {
    EXPECT_TRUE(RegistryHive::parse(text, "HKEY_CURRENT_USER").keys().empty());
  }
}

TEST(RegistryHiveText, Utf16FileFromWindowsIsRead) {
  const std::string utf8 =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\r\n"
      "\"break1_message\"=\"Pause café\"\r\n";
  std::string utf16 = "\xFF\xFE";
  // Widens ASCII to UTF-16LE by adding a zero high byte. The accented letter is left out because
  // its two UTF-8 bytes would wrongly become two characters; it is appended below as the single
  // unit E9 00.
  for (unsigned char c : std::string("Windows Registry Editor Version 5.00\r\n\r\n"
                                     "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\"
                                     "Configuration]\r\n\"break1_message\"=\"Pause caf")) {
    utf16 += static_cast<char>(c);
    utf16 += '\0';
  }
  utf16 += std::string("\xE9\0\"\0\r\0\n\0", 8);
  const RegistryHive hive = RegistryHive::parse(utf16, "HKEY_CURRENT_USER");
  EXPECT_EQ(hive.find_value(kConfiguration, "break1_message")->data, "Pause café");
  EXPECT_EQ(hive.to_text(), RegistryHive::parse(utf8, "HKEY_CURRENT_USER").to_text());
}

TEST(RegistryHiveNames, LetterCaseIsIgnoredAndTheFirstSpellingKept) {
  RegistryHive hive("HKEY_CURRENT_USER");
  hive.set_string(kConfiguration, "Ärger", "one");
  // Matching ignores case beyond ASCII too, in path and name alike. The result says whether the
  // data changed: "one" to "two" is true, and setting "two" again is false.
  EXPECT_TRUE(hive.set_string({"software", "QUARNEL", "lumora", "configuration"}, "äRGER", "two"));
  EXPECT_FALSE(hive.set_string(kConfiguration, "ÄRGER", "two"));
  ASSERT_EQ(hive.keys().size(), 1u);
  EXPECT_EQ(hive.keys()[0].path, kConfiguration);
  ASSERT_EQ(hive.keys()[0].values.size(), 1u);
  EXPECT_EQ(hive.keys()[0].values[0].name, "Ärger");
  EXPECT_EQ(hive.find_value(kConfiguration, "ärger")->data, "two");
  // Only letter case is ignored: a missing accent or a trailing space makes a different name.
  EXPECT_EQ(hive.find_value(kConfiguration, "Arger"), nullptr);
  EXPECT_EQ(hive.find_value(kConfiguration, "Ärger "), nullptr);
}

TEST(RegistryHiveKeys, ParentsExistThroughTheirSubkeysAndSurviveTheirDeletion) {
  RegistryHive hive("HKEY_CURRENT_USER");
  hive.set_string(kConfiguration, "a", "1");
  // The Statistics key itself is not set, only a key below it, so it exists purely as a parent.
  hive.set_string({"SOFTWARE", "Quarnel", "Lumora", "Statistics", "Deeper"}, "b", "2");
  EXPECT_TRUE(hive.key_exists({"software", "quarnel"}));
  EXPECT_TRUE(hive.key_exists({}));
  EXPECT_FALSE(hive.key_exists({"SOFTWARE", "Other"}));
  // Paths are compared by whole components, so the beginning of a key's name does not count as
  // that key.
  EXPECT_FALSE(hive.key_exists({"SOFTWARE", "Quarnel", "Lumo"}));

  // Deletes the whole subtree, including the deeper key. Quarnel existed only through these
  // subkeys, so it has to be kept as a key of its own or it would vanish with them.
  EXPECT_TRUE(hive.delete_key({"SOFTWARE", "quarnel", "LUMORA"}));
  EXPECT_FALSE(hive.key_exists(kConfiguration));
  EXPECT_FALSE(hive.key_exists(kStatistics));
  EXPECT_TRUE(hive.key_exists({"SOFTWARE", "Quarnel"}));
  EXPECT_FALSE(hive.delete_key({"SOFTWARE", "Quarnel", "Lumora"}));
  // The empty path stands for the root, which exists even so but cannot be deleted.
  EXPECT_FALSE(hive.delete_key({}));
  // The surviving parent is written as an empty section, which is what lets it outlast a save and
  // reload.
  EXPECT_EQ(reparsed(hive).to_text(),
            "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel]\n\n");
}

TEST(RegistryHiveKeys, KeyPathsDropEmptyComponents) {
  EXPECT_EQ(split_key_path("\\SOFTWARE\\\\Quarnel\\Lumora\\"),
            (KeyPath{"SOFTWARE", "Quarnel", "Lumora"}));
  // Only empty components are dropped; spaces are part of a key name and are not trimmed.
  EXPECT_EQ(split_key_path(" a \\ b "), (KeyPath{" a ", " b "}));
  EXPECT_TRUE(split_key_path("").empty());
}

}  // namespace
}  // namespace lumora
