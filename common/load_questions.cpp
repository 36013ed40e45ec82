/*
 * Turns a load's recorded questions into a count summary and a listing with one line per question,
 * and runs the GUI prompter. The prompter formats each question, asks it through the show_ hooks
 * of the derived class and records it. ask_continue reads the shared yes-to-all flag and can set
 * it; once set, later continue prompts are answered without being shown.
 */
#include "common/load_questions.hpp"

#include "common/load_question_messages.hpp"

namespace mervik {

namespace m = msg::questions;

std::string LoadQuestions::summary(uint8_t language_index) const {
  const MessageArg count[] = {MessageArg(static_cast<uint64_t>(asked_.size()))};
  return format_message(m::summary, language_index, count);
}

std::string LoadQuestions::listing(uint8_t language_index) const {
  std::string out;
  for (const AskedQuestion& q : asked_) {
    // No and Cancel are tested first; a Yes reads "to all" both when the user chose it there and
    // when an earlier choice answered it unseen.
    const Message& answer = q.answer == Answer::No       ? m::answer_no
                            : q.answer == Answer::Cancel ? m::answer_cancel
                            : q.yes_to_all               ? m::answer_yes_to_all
                                                         : m::answer_yes;
    const MessageArg args[] = {MessageArg(q.line), MessageArg(q.text),
                               MessageArg(std::string(message_text(answer, language_index)))};
    // A newline goes only between entries, so the listing has none at its end and is empty when
    // nothing was asked.
    if (!out.empty()) out += '\n';
    out += format_message(m::listed, language_index, args);
  }
  return out;
}

Answer LoadPrompter::ask_continue(const Message& text, MessageArgs args) {
  std::string body = format_message(text, language_index_, args);
  if (questions_.yes_to_all()) {  // answered at once, listed afterwards
    questions_.record({line, std::move(body), Answer::Yes, false, true});
    return Answer::Yes;
  }
  const ContinueChoice choice = show_continue(body);
  // Yes and YesToAll both answer Yes; only YesToAll sets the flag that skips later continue
  // prompts.
  if (choice == ContinueChoice::YesToAll) questions_.choose_yes_to_all();
  const Answer answer = choice == ContinueChoice::No ? Answer::No : Answer::Yes;
  questions_.record({line, std::move(body), answer, true, choice == ContinueChoice::YesToAll});
  return answer;
}

Answer LoadPrompter::ask_once_only(const Message& text, MessageArgs args) {
  std::string body = format_message(text, language_index_, args);
  // Once-only warnings never read the yes-to-all flag: they are shown even after it was chosen,
  // and Cancel passes through.
  const Answer answer = show_once_only(body);
  questions_.record({line, std::move(body), answer, true, false});
  return answer;
}

}  // namespace mervik
