#pragma once
// What the viewer's GUI tests share: the application, a scripted stand-in for the
// dialogs that records what the user was shown, and audit files written to a folder.
#include <QApplication>
#include <QTemporaryDir>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "audit/viewer/viewer_dialogs.hpp"

namespace mervik::test {

inline QApplication& application() {
  static int argc = 1;
  static char name[] = "audit_viewer_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

struct Shown {
  QString caption, text;
  BoxIcon icon;
};

class ScriptedDialogs : public ViewerDialogs {
 public:
  void inform(QWidget*, const QString& caption, const QString& text, BoxIcon icon) override {
    shown.push_back({caption, text, icon});
  }
  bool ask_yes_no(QWidget*, const QString& caption, const QString& text) override {
    shown.push_back({caption, text, BoxIcon::Warning});
    return next() == Answer::Yes;
  }
  Answer ask_yes_no_cancel(QWidget*, const QString& caption, const QString& text) override {
    shown.push_back({caption, text, BoxIcon::Warning});
    return next();
  }
  ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) override {
    if (continue_choices.empty()) return ask_yes_no(parent, caption, text) ? ContinueChoice::Yes : ContinueChoice::No;
    shown.push_back({caption, text, BoxIcon::Warning});
    ContinueChoice choice = continue_choices.front();
    continue_choices.pop_front();
    return choice;
  }
  void show_questions(QWidget*, const QString&, const QString& summary, const QString& listing) override {
    question_lists.emplace_back(summary, listing);
  }
  std::optional<QString> open_file_name(QWidget*, const QString& title, const QStringList& filters) override {
    chooser_titles.push_back(title);
    chooser_filters = filters;
    return take(open_paths);
  }
  std::optional<QString> save_file_name(QWidget*, const QString& title, const QStringList& filters,
                                        const QString& suffix) override {
    chooser_titles.push_back(title);
    chooser_filters = filters;
    save_suffix = suffix;
    return take(save_paths);
  }

  std::vector<Shown> shown;
  std::deque<Answer> answers;  // then Yes
  std::deque<ContinueChoice> continue_choices;  // reader's continue prompts; else from answers
  std::vector<std::pair<QString, QString>> question_lists;  // summary, listing
  std::deque<std::optional<QString>> open_paths, save_paths;
  std::vector<QString> chooser_titles;
  QStringList chooser_filters;
  QString save_suffix;

 private:
  Answer next() {
    if (answers.empty()) return Answer::Yes;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  static std::optional<QString> take(std::deque<std::optional<QString>>& queue) {
    std::optional<QString> p;
    if (!queue.empty()) {
      p.swap(queue.front());
      queue.pop_front();
    }
    return p;
  }
};

inline QString write_file(const QTemporaryDir& dir, const QString& name, const std::string& bytes) {
  QString path = dir.filePath(name);
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
  return path;
}

}  // namespace mervik::test
