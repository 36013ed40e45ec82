#pragma once
// The command-line tool's answer to a reader's questions: each question is printed
// as one line "FILE: MESSAGE" in the chosen language (an odd file name quoted, so
// that it cannot split the line), kept and written with the file's other questions
// when it is done (question_buffer.hpp). Every question is answered "Yes", so that
// all problems of a file are listed; a strict prompter answers the first one "No"
// (a once-only warning "Cancel"), which ends the load.
#include <cstdio>
#include <string>

#include "cli/file_name_text.hpp"
#include "cli/question_buffer.hpp"
#include "common/message_append.hpp"
#include "common/prompter.hpp"

namespace mervik::cli {

class FilePrompter : public Prompter {
 public:
  FilePrompter(std::FILE* out, std::string file, uint8_t language_index, bool strict)
      : out_(out), file_(quoted_file_name(file)), language_index_(language_index), strict_(strict) {}
  // The file's questions are written when it is done.
  ~FilePrompter() override { flush_questions(); }
  FilePrompter(const FilePrompter&) = delete;
  FilePrompter& operator=(const FilePrompter&) = delete;

  Answer ask_continue(const Message& text, MessageArgs args) override {
    return print(text, args) ? Answer::No : Answer::Yes;
  }
  Answer ask_once_only(const Message& text, MessageArgs args) override {
    return print(text, args) ? Answer::Cancel : Answer::Yes;
  }

  unsigned questions() const { return questions_; }

 private:
  // Keeps the question's line; true when it is to be refused.
  bool print(const Message& text, MessageArgs args) {
    // The "FILE: MESSAGE" line of file_line, made in place in the kept lines.
    std::string& lines = question_lines(out_);
    lines += file_;
    lines += ": ";
    append_message(lines, text, language_index_, args);
    lines += '\n';
    if (lines.size() >= kFlushAt) flush_questions();
    const bool refuse = strict_ && questions_ == 0;
    ++questions_;
    return refuse;
  }

  static constexpr size_t kFlushAt = 64 * 1024;

  std::FILE* out_;
  std::string file_;
  uint8_t language_index_;
  bool strict_;
  unsigned questions_ = 0;
};

}  // namespace mervik::cli
