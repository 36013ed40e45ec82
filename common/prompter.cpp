/*
 * Runs the scripted prompter: each question is stored with its message, a copy of its arguments
 * and its line, and answered from the queued script, then from the default.
 */
#include "common/prompter.hpp"

namespace mervik {

Answer ScriptedPrompter::record(PromptKind kind, const Message& text, MessageArgs args) {
  asked_.push_back({kind, &text, std::vector<MessageArg>(args.begin(), args.end()), line});
  Answer answer = default_answer_;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  // A continue prompt has no Cancel: treat it as No.
  if (kind == PromptKind::Continue && answer == Answer::Cancel) answer = Answer::No;
  return answer;
}

std::vector<std::string> ScriptedPrompter::texts() const {
  std::vector<std::string> out;
  // Question::text formats in English unless given another language.
  for (const Question& q : asked_) out.push_back(q.text());
  return out;
}

}  // namespace mervik
