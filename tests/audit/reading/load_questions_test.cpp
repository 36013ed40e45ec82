// A load's questions as the GUI programs ask them: "Yes to all" answers the rest of
// the load's continue prompts, and every question is listed with its line of the file.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/load_question_messages.hpp"
#include "common/load_questions.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/common/test_support.hpp"

namespace mervik {
namespace {

// The boxes a user would see, answered from a script.
class ScriptedBoxes : public LoadPrompter {
 public:
  explicit ScriptedBoxes(uint8_t language = kEnglish) : LoadPrompter(language) {}
  std::deque<ContinueChoice> choices;  // then Yes
  std::vector<std::string> shown;

 private:
  ContinueChoice show_continue(const std::string& text) override {
    shown.push_back(text);
    if (choices.empty()) return ContinueChoice::Yes;
    ContinueChoice c = choices.front();
    choices.pop_front();
    return c;
  }
  Answer show_once_only(const std::string& text) override {
    shown.push_back(text);
    return Answer::Yes;
  }
};

const std::string kPaymentType = "Payment type error (PA702). Do you want to continue file loading?";

TEST(LoadQuestions, YesToAllAnswersTheRestOfTheLoadsContinuePrompts) {
  // Lines 3 to 7 (DXS and ST come first): three bad payment types, then an unknown
  // record (a once-only warning, still shown), then one more bad payment type.
  const std::vector<std::string> lines = {"PA7*1A*ca*0*5", "PA7*1A*xx*0*5", "PA7*1A*db*1*5", "TA2*0*0",
                                          "PA7*1A*Cb*1*5"};
  ScriptedBoxes boxes;
  boxes.choices = {ContinueChoice::Yes, ContinueChoice::YesToAll};
  auto data = std::make_unique<AuditData>();
  ASSERT_TRUE(load_audit_text(audit_envelope(lines), boxes, *data));

  EXPECT_EQ(boxes.shown.size(), 3u);  // two continue prompts, the once-only warning
  const auto& asked = boxes.questions().asked();
  ASSERT_EQ(asked.size(), 5u);
  const uint32_t expected_lines[] = {3, 4, 5, 6, 7};
  const bool expected_shown[] = {true, true, false, true, false};
  for (size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(asked[i].line, expected_lines[i]) << i;
    EXPECT_EQ(asked[i].shown, expected_shown[i]) << i;
    EXPECT_EQ(asked[i].answer, Answer::Yes) << i;
  }
  EXPECT_EQ(boxes.questions().listing(kEnglish),
            "Line 3: " + kPaymentType + " — Yes\n" +
            "Line 4: " + kPaymentType + " — Yes (to all)\n" +
            "Line 5: " + kPaymentType + " — Yes (to all)\n" +
            "Line 6: Identifiyer \"TA2\" is not supported and will be ignored. Do you want to show this warning "
            "in the future? — Yes\n" +
            "Line 7: " + kPaymentType + " — Yes (to all)");
  EXPECT_EQ(boxes.questions().summary(kEnglish).substr(0, 43), "Questions asked while reading the file: 5. ");
}

TEST(LoadQuestions, NoEndsTheLoadAndIsListed) {
  ScriptedBoxes boxes(kGerman);
  boxes.choices = {ContinueChoice::No};
  auto data = std::make_unique<AuditData>();
  EXPECT_FALSE(load_audit_text(audit_envelope({"VA1*1", "PA7*1A*ca*0*5", "PA7*1A*xx*0*5"}), boxes, *data));
  ASSERT_EQ(boxes.questions().asked().size(), 1u);
  const std::string listing = boxes.questions().listing(kGerman);
  EXPECT_TRUE(listing.starts_with("Zeile 4: ")) << listing;
  EXPECT_TRUE(listing.ends_with(" — Nein")) << listing;
}

// Lines are counted as the file has them: empty lines and lines ended by LF alone too.
TEST(LoadQuestions, LinesCountEmptyLinesAndBareLineFeeds) {
  std::string text = audit_envelope({"VA1*1", "PA7*1A*ca*0*5"});
  text.insert(text.find("VA1"), "\r\n\n");  // two empty lines before VA1
  text.replace(text.find("VA1*1\r\n"), 7, "VA1*1\n");  // and VA1 ended by LF alone
  ScriptedPrompter prompter;
  auto data = std::make_unique<AuditData>();
  load_audit_text(text, prompter, *data);
  ASSERT_GE(prompter.asked().size(), 1u);
  EXPECT_EQ(prompter.asked()[0].message->text[kEnglish], std::string_view(kPaymentType));
  EXPECT_EQ(prompter.asked()[0].line, 6u);
}

}  // namespace
}  // namespace mervik
