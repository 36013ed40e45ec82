#pragma once
// How a reader asks the user: a continue prompt (Yes goes on, No ends the load) or
// a once-only warning (Yes goes on, No goes on and silences it, Cancel ends the
// load). The GUI answers with message boxes, the command-line tool and the tests
// from a script.
#include <deque>
#include <string>
#include <vector>

#include "common/message.hpp"

namespace mervik {

enum class Answer { Yes, No, Cancel };
enum class PromptKind { Continue, OnceOnly };

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Continue prompt: Yes or No.
  virtual Answer ask_continue(const Message& text, MessageArgs args) = 0;
  // Once-only warning: Yes, No or Cancel.
  virtual Answer ask_once_only(const Message& text, MessageArgs args) = 0;

  // The line of the file the next question concerns (1 for the first, 0 when not
  // known): the readers set it before they ask.
  uint32_t line = 0;
};

struct Question {
  PromptKind kind;
  const Message* message;
  std::vector<MessageArg> args;
  uint32_t line = 0;  // the line of the file it concerns, as the reader set it

  std::string text(uint8_t language_index = kEnglish) const {
    return format_message(*message, language_index, args);
  }
};

// Answers from a script (then a default) and records every question asked.
class ScriptedPrompter : public Prompter {
 public:
  explicit ScriptedPrompter(Answer default_answer = Answer::Yes) : default_answer_(default_answer) {}

  void script(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }

  Answer ask_continue(const Message& text, MessageArgs args) override {
    return record(PromptKind::Continue, text, args);
  }
  Answer ask_once_only(const Message& text, MessageArgs args) override {
    return record(PromptKind::OnceOnly, text, args);
  }

  const std::vector<Question>& asked() const { return asked_; }
  // The English texts of every question, in order.
  std::vector<std::string> texts() const;

 private:
  Answer record(PromptKind kind, const Message& text, MessageArgs args);

  Answer default_answer_;
  std::deque<Answer> answers_;
  std::vector<Question> asked_;
};

}  // namespace mervik
