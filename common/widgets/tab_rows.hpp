#pragma once
// A tab bar that wraps its tabs into as many rows as the window's width needs, so
// that every page's tab stays in sight (the configurator has up to 39, the audit
// viewer's titles are long in Russian, German and French). Assistive technology sees
// it as a page-tab list of page tabs (tab_rows_accessible.*).
#include <QVariant>
#include <QWidget>
#include <vector>

namespace mervik {

class TabRows : public QWidget {
  Q_OBJECT
 public:
  explicit TabRows(QWidget* parent = nullptr);

  int addTab(const QString& text) { return insertTab(count(), text); }
  int insertTab(int index, const QString& text);
  void removeTab(int index);
  int count() const { return static_cast<int>(tabs_.size()); }
  QString tabText(int index) const;
  void setTabText(int index, const QString& text);
  QVariant tabData(int index) const;
  void setTabData(int index, const QVariant& data);
  int currentIndex() const { return current_; }
  void setCurrentIndex(int index);
  // Where a tab is drawn (tests and the mouse).
  QRect tabRect(int index) const;
  int rowCount() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void currentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Tab {
    QString text;
    QVariant data;
    QRect rect;
    int row = 0;
  };
  QSize tab_size(const Tab& tab) const;
  // Places the tabs in rows for this width; returns the height they need.
  int place(int width, std::vector<Tab>* tabs) const;
  void relayout();

  std::vector<Tab> tabs_;
  int current_ = -1;
};

}  // namespace mervik
