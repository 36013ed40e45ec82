#pragma once
// What the viewer's GUI tests share: the application and audit files written to a
// folder (the scripted dialogs are both programs' own).
#include <QApplication>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "tests/support/scripted_dialogs.hpp"

namespace mervik::test {

inline QApplication& application() {
  static int argc = 1;
  static char name[] = "audit_viewer_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

inline QString write_file(const QTemporaryDir& dir, const QString& name, const std::string& bytes) {
  QString path = dir.filePath(name);
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
  return path;
}

}  // namespace mervik::test
