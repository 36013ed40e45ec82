#pragma once
// The command-line tool's answer to a reader's questions: each question is printed
// as one line "FILE: MESSAGE" in the chosen language (an odd file name quoted, so
// that it cannot split the line). Every question is answered
// "Yes", so that all problems of a file are listed; a strict prompter answers the
// first one "No" (a once-only warning "Cancel"), which ends the load.
#include <cstdio>
#include <string>

#include "cli/file_name_text.hpp"
#include "common/prompter.hpp"

namespace mervik::cli {

class FilePrompter : public Prompter {
 public:
  FilePrompter(std::FILE* out, std::string file, uint8_t language_index, bool strict)
      : out_(out), file_(quoted_file_name(file)), language_index_(language_index), strict_(strict) {}

  Answer ask_continue(const Message& text, MessageArgs args) override {
    return print(text, args) ? Answer::No : Answer::Yes;
  }
  Answer ask_once_only(const Message& text, MessageArgs args) override {
    return print(text, args) ? Answer::Cancel : Answer::Yes;
  }

  unsigned questions() const { return questions_; }

 private:
  // Prints the question; true when it is to be refused.
  bool print(const Message& text, MessageArgs args) {
    std::fprintf(out_, "%s\n", file_line(file_, format_message(text, language_index_, args)).c_str());
    const bool refuse = strict_ && questions_ == 0;
    ++questions_;
    return refuse;
  }

  std::FILE* out_;
  std::string file_;
  uint8_t language_index_;
  bool strict_;
  unsigned questions_ = 0;
};

}  // namespace mervik::cli
