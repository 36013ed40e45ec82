#pragma once
// What both picture programs of the user guide share: a window saved as a picture once
// its events are through, and whether any picture failed.
#include <QApplication>
#include <QString>
#include <QWidget>
#include <cstdio>

namespace mervik {

inline bool& guide_failed() {
  static bool failed = false;
  return failed;
}

inline void guide_picture(QWidget& widget, const QString& folder, const char* name) {
  QApplication::processEvents();
  const QString path = folder + QLatin1Char('/') + QLatin1String(name);
  if (!widget.grab().save(path)) {
    std::fprintf(stderr, "guide pictures: cannot save %s\n", path.toUtf8().constData());
    guide_failed() = true;
  }
}

}  // namespace mervik
