/*
 * ScriptedPrompter answers each question from its queued script, in order, and then with the
 * answer given to its constructor. It records every question with its kind and its arguments, so
 * any recorded question can be rendered in each language afterwards.
 */
#include <gtest/gtest.h>

#include "common/config_reader_messages.hpp"
#include "common/prompter.hpp"

namespace mervik {
namespace {

TEST(ScriptedPrompter, AnswersFromTheScriptThenTheDefaultAndRecords) {
  ScriptedPrompter p(Answer::Yes);
  p.script({Answer::No, Answer::Cancel});
  MessageArg id[] = {MessageArg("XYZ")};
  EXPECT_EQ(p.ask_once_only(msg::unknown_record, id), Answer::No);
  // The second scripted answer is Cancel, but a continue question can only answer Yes or No, so it
  // comes back as No.
  EXPECT_EQ(p.ask_continue(msg::no_st_at_start, {}), Answer::No);  // Cancel has no place in a Yes/No box
  // The script is used up, so the constructor's default, Yes, answers.
  EXPECT_EQ(p.ask_continue(msg::no_dxe_at_end, {}), Answer::Yes);
  ASSERT_EQ(p.asked().size(), 3u);
  EXPECT_EQ(p.asked()[0].kind, PromptKind::OnceOnly);
  EXPECT_EQ(p.asked()[1].kind, PromptKind::Continue);
  EXPECT_EQ(p.texts()[0],
            "Record \"XYZ\" is not supported by the program. File line will be ignored. Do further display this "
            "warning?");
  EXPECT_EQ(p.asked()[0].text(kRussian),
            "Запись «XYZ» не поддерживается программой. Строка файла будет пропущена. Показывать это "
            "предупреждение дальше?");
}

}  // namespace
}  // namespace mervik
