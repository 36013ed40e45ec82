#pragma once
// The user side of both programs' GUI tests: message boxes and file choosers answer
// from a script, and every box shown is recorded.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/widgets/dialogs.hpp"

namespace mervik::test {

struct ShownBox {
  std::string caption;
  std::string text;
  BoxIcon icon;
};

class ScriptedDialogs : public virtual Dialogs {
 public:
  std::deque<bool> yes_no;                      // then Yes
  std::deque<Answer> yes_no_cancel;             // then Yes
  std::deque<ContinueChoice> continue_choices;  // reader's continue prompts; then from yes_no
  std::deque<std::optional<QString>> file_names;  // open and save choosers in turn; then Cancel

  std::vector<ShownBox> boxes;  // every box shown, questions included
  std::vector<std::pair<std::string, std::string>> question_lists;  // summary, listing
  int file_choosers_shown = 0;
  QString last_file_title;
  QStringList last_filters;
  QString last_file_start;  // the path the last chooser started from
  QString last_suffix;      // the suffix the last save chooser adds

  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const ShownBox& b : boxes) t.push_back(b.text);
    return t;
  }

  void inform(QWidget*, const QString& caption, const QString& text, BoxIcon icon) override {
    boxes.push_back({caption.toStdString(), text.toStdString(), icon});
  }
  bool ask_yes_no(QWidget*, const QString& caption, const QString& text, BoxIcon icon) override {
    boxes.push_back({caption.toStdString(), text.toStdString(), icon});
    return take(yes_no).value_or(true);
  }
  Answer ask_yes_no_cancel(QWidget*, const QString& caption, const QString& text) override {
    boxes.push_back({caption.toStdString(), text.toStdString(), BoxIcon::Warning});
    return take(yes_no_cancel).value_or(Answer::Yes);
  }
  ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) override {
    if (continue_choices.empty())
      return ask_yes_no(parent, caption, text, BoxIcon::Warning) ? ContinueChoice::Yes : ContinueChoice::No;
    boxes.push_back({caption.toStdString(), text.toStdString(), BoxIcon::Warning});
    return *take(continue_choices);
  }
  void show_questions(QWidget*, const QString&, const QString& summary, const QString& listing) override {
    question_lists.emplace_back(summary.toStdString(), listing.toStdString());
  }
  std::optional<QString> open_file_name(QWidget*, const QString& title, const QStringList& filters,
                                        const QString& start) override {
    return next_file(title, filters, start);
  }
  std::optional<QString> save_file_name(QWidget*, const QString& title, const QStringList& filters,
                                        const QString& start, const QString& suffix) override {
    last_suffix = suffix;
    return next_file(title, filters, start);
  }

 private:
  std::optional<QString> next_file(const QString& title, const QStringList& filters, const QString& start) {
    ++file_choosers_shown;
    last_file_title = title;
    last_filters = filters;
    last_file_start = start;
    return take(file_names).value_or(std::nullopt);
  }
  template <typename T>
  static std::optional<T> take(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
  }
};

}  // namespace mervik::test
