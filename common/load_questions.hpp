#pragma once
// The questions of one load as the GUI asks them: a continue prompt offers "Yes to
// all", after which the rest of the load's continue prompts are answered Yes without
// being shown; every question is kept with the line of the file it concerns, so that
// the list can be offered once the load is over (a file of another maker can ask
// hundreds).
#include <cstdint>
#include <string>
#include <vector>

#include "common/prompter.hpp"

namespace mervik {

// The user's choice in a continue prompt that offers "Yes to all".
enum class ContinueChoice { Yes, YesToAll, No };

struct AskedQuestion {
  uint32_t line = 0;  // 0 when not known
  std::string text;   // as shown, in the language of the load
  Answer answer = Answer::Yes;
  bool shown = true;        // false: answered by an earlier "Yes to all"
  bool yes_to_all = false;  // answered "Yes to all", here or earlier
};

class LoadQuestions {
 public:
  // True once "Yes to all" was chosen: continue prompts are then answered Yes unseen.
  bool yes_to_all() const { return yes_to_all_; }
  void choose_yes_to_all() { yes_to_all_ = true; }

  void record(AskedQuestion question) { asked_.push_back(std::move(question)); }
  const std::vector<AskedQuestion>& asked() const { return asked_; }

  // "Questions asked while reading the file: 3. ..." and one line per question:
  // "Line 12: <question> — Yes".
  std::string summary(uint8_t language_index) const;
  std::string listing(uint8_t language_index) const;

 private:
  bool yes_to_all_ = false;
  std::vector<AskedQuestion> asked_;
};

// A prompter that shows each question to the user in the language of the load, keeps
// them all, and stops showing continue prompts once "Yes to all" was chosen. The GUI
// programs derive from it with their message boxes.
class LoadPrompter : public Prompter {
 public:
  explicit LoadPrompter(uint8_t language_index) : language_index_(language_index) {}
  Answer ask_continue(const Message& text, MessageArgs args) final;
  Answer ask_once_only(const Message& text, MessageArgs args) final;
  const LoadQuestions& questions() const { return questions_; }

 protected:
  virtual ContinueChoice show_continue(const std::string& text) = 0;
  virtual Answer show_once_only(const std::string& text) = 0;
  uint8_t language_index() const { return language_index_; }

 private:
  uint8_t language_index_;
  LoadQuestions questions_;
};

}  // namespace mervik
