/*
 * Checks how labels turn text into what is shown: markup, colours, line breaks, shrinking and
 * translation. It also covers the searches that report text which does not fit and keys shown in
 * place of a translation. Labels are set up through ShowLabel, while the tests of colours and line
 * breaks call the reader and the layout directly.
 */
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text/label.h"
#include "tests/support/widget_test.h"

namespace engine {
namespace {

class TextTest : public tests::WidgetTest {
 protected:
  Label& ShowLabel(float width, float height) {
    Show(Box("Text", Sized(width, height), R"({"$type": "Label", "fontSize": 40})"));
    return Get<Label>("Text");
  }
};

TEST_F(TextTest, AnyTextShowsSomething) {
  Label& label = ShowLabel(900, 100);
  // A closing tag without an opening one vanishes, but a tag that is unknown or unfinished stays
  // as plain text. An invalid byte becomes U+FFFD, and the carriage return is dropped.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"<color=#FF0000>red</color> <b>bold</b>", "red bold"},
      {"</color>a<color=green>b", "ab"},
      {"1 < 2 > <color=nonsense> <color=red", "1 < 2 > <color=nonsense> <color=red"},
      {"a\xFF\r水", "a\uFFFD水"}};
  for (const auto& [text, shown] : cases) {
    label.SetText(text);
    EXPECT_EQ(label.ShownText(), shown);
  }
  label.SetText("<b>me");
  // Has to apply to the text already set, not just to later ones.
  label.SetMarkup(false);
  EXPECT_EQ(label.ShownText(), "<b>me");
}

TEST_F(TextTest, ColoursNest) {
  const auto letters =
      ReadLetters("<color=#FF0000>a<color=white>b</color>c</color>d", Font::Body, true);
  // Closing a tag returns to the colour around it. Outside all tags a letter has no colour of its
  // own, hence nullopt.
  EXPECT_THAT((std::vector{letters[0].color, letters[1].color, letters[2].color, letters[3].color}),
              testing::ElementsAre(Color{1, 0, 0}, kWhite, Color{1, 0, 0}, std::nullopt));
}

TEST_F(TextTest, LinesBreakAtSpacesThenHyphensThenAnywhere) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"ab cd  ef", {"ab cd", "ef"}},
      {"ab-cdef", {"ab-", "cdef"}},
      {"abcdefg", {"abcde", "fg"}},
      {"a\n\nb", {"a", "", "b"}}};
  for (const auto& [text, expected] : cases) {
    std::vector<Letter> letters;
    // One letter per byte, which holds only because the cases are ASCII. It also lets the line's
    // letter indices cut the original string below.
    for (const char32_t character : text) letters.push_back({.character = character, .advance = 1});
    std::vector<std::string> lines;
    // With an advance of 1 at size 10 each letter is 10 wide, so five fit into 50. "ab cd" just
    // fits, and the spaces at the break belong to neither line.
    for (const auto& line : TextLayout(letters, 10, 50).lines) {
      lines.push_back(text.substr(line.begin, line.end - line.begin));
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(TextTest, ALongWordShrinksAndWhatStillOverflowsIsReported) {
  Label& label = ShowLabel(220, 100);
  label.SetText("Инструменты");
  EXPECT_EQ(label.Layout().lines.size(), 1u);
  // The word has no place to break, so the font shrinks below the 40 asked for rather than
  // splitting it.
  EXPECT_LT(label.Layout().fontSize, 40);
  EXPECT_THAT(FindOverflowingText(), testing::IsEmpty());

  label.SetText(std::string(200, 'm'));
  // So many letters do not fit even after shrinking. The report starts with the path of the node.
  EXPECT_THAT(FindOverflowingText(), testing::ElementsAre(testing::StartsWith("Canvas/Text")));
}

TEST_F(TextTest, AKeyFollowsTheLanguageUntilATextIsSet) {
  GetSystem<Assets>().AddJson("strings/languages", R"({"$type": "LanguageList", "languages": [
      {"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}]})");
  GetSystem<Assets>().AddJson("strings/UI", R"({"$type": "StringTable", "entries": {
      "Day": {"en": "Day {0}", "ru": "День {0}"}}})");
  Label& label = ShowLabel(400, 100);
  label.SetKey("Day", {"3"});
  GetSystem<Localization>().SelectLanguage("ru");
  // The language changed after the key was set, and the label followed, putting its argument into
  // the new text.
  EXPECT_EQ(label.Text(), "День 3");

  // Setting a text drops the key, so the next change of language leaves it alone.
  label.SetText("Mine");
  GetSystem<Localization>().SelectLanguage("en");
  EXPECT_EQ(label.Text(), "Mine");
}

TEST_F(TextTest, AKeyShownForWantOfItsTextIsReported) {
  GetSystem<Assets>().AddJson("strings/languages", R"({"$type": "LanguageList", "languages": [
      {"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}]})");
  GetSystem<Assets>().AddJson("strings/UI", R"({"$type": "StringTable", "entries": {
      "Day": {"en": "Day {0}", "ru": "День {0}"}, "Night": {"en": "Night"}}})");
  Label& label = ShowLabel(400, 100);
  label.SetKey("Night");
  EXPECT_THAT(FindShownKeys(), testing::IsEmpty());

  GetSystem<Localization>().SelectLanguage("ru");
  // Night has no Russian entry, so the key itself is shown, and the report names the key, its
  // table and the language.
  EXPECT_EQ(label.Text(), "Night");
  EXPECT_THAT(FindShownKeys(),
              testing::ElementsAre(testing::AllOf(testing::StartsWith("Canvas/Text"),
                                                  testing::HasSubstr("\"Night\" of the table UI"),
                                                  testing::HasSubstr("\"ru\""))));
  // Among other words it shows too; but not as a part of a word, and a number is no key.
  label.SetText("Good Night!");
  EXPECT_THAT(FindShownKeys(), testing::SizeIs(1));
  // In the second word the key is followed by Cyrillic letters, so those must count as part of a
  // word as well.
  label.SetText("Nightly, Nightсь");
  EXPECT_THAT(FindShownKeys(), testing::IsEmpty());
  // A missing key comes back as it is, and the lookup is remembered. That makes "30" the second
  // entry in Missing, next to "Night".
  EXPECT_EQ(Translate("UI", "30"), "30");
  label.SetText("30 s");
  EXPECT_THAT(FindShownKeys(), testing::IsEmpty());
  // Once it no longer shows, it is no fault, though the lookup is still remembered.
  label.SetKey("Day", {"3"});
  EXPECT_THAT(FindShownKeys(), testing::IsEmpty());
  EXPECT_EQ(GetSystem<Localization>().Missing().size(), 2u);
}

}  // namespace
}  // namespace engine
