/*
 * Draws a tab bar whose tabs wrap onto extra rows instead of scrolling, and asks its layout for a
 * height that depends on its width. Every edit of the tab list re-runs place(), which gives each
 * tab a rect and a row in list order, then repaints. current_ is the selected index and stays in
 * range as tabs come and go, with currentChanged raised only when the selected tab changes.
 * Accessibility notifications go out on insert, rename, remove and select.
 */
#include "common/widgets/tab_rows.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

#include "common/widgets/tab_rows_accessible.hpp"

namespace mervik {

TabRows::TabRows(QWidget* parent) : QWidget(parent) {
  install_tab_rows_accessibility();
  // TabFocus lets the bar take focus from the keyboard, so the arrow keys in keyPressEvent can
  // reach it, while a click only selects.
  setFocusPolicy(Qt::TabFocus);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Height-for-width lets a layout give the bar as many rows as its width needs.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int TabRows::insertTab(int index, const QString& text) {
  // Out-of-range indices are clamped: a negative index inserts first, a too-large one appends.
  index = std::clamp(index, 0, count());
  tabs_.insert(tabs_.begin() + index, Tab{text, {}, {}, 0});
  tabs_changed_for_accessibility(this);
  relayout();
  // A negative current_ means no tab is selected, so the first tab inserted becomes selected and
  // is announced.
  if (current_ < 0) {
    current_ = 0;
    emit currentChanged(current_);
  } else if (index <= current_) {
    // For example, with current 2, inserting at 1 moves the same tab to index 3; no signal, since
    // the selection did not change.
    ++current_;  // the same tab stays selected
  }
  update();
  return index;
}

void TabRows::removeTab(int index) {
  if (index < 0 || index >= count()) return;
  tabs_.erase(tabs_.begin() + index);
  tabs_changed_for_accessibility(this);
  relayout();
  // Removing a tab before the current one only shifts the index, so no signal is raised.
  if (index < current_) {
    --current_;
  } else if (index == current_) {
    // The tab after the removed one takes its place, or the one before when the last was removed;
    // removing the only tab leaves -1, and that is signalled too.
    current_ = std::min(current_, count() - 1);
    emit currentChanged(current_);
  }
  update();
}

QString TabRows::tabText(int index) const { return index >= 0 && index < count() ? tabs_[index].text : QString(); }

void TabRows::setTabText(int index, const QString& text) {
  if (index < 0 || index >= count()) return;
  tabs_[index].text = text;
  tab_renamed_for_accessibility(this, index);
  relayout();
}

QVariant TabRows::tabData(int index) const { return index >= 0 && index < count() ? tabs_[index].data : QVariant(); }

void TabRows::setTabData(int index, const QVariant& data) {
  if (index >= 0 && index < count()) tabs_[index].data = data;
}

void TabRows::setCurrentIndex(int index) {
  // Re-selecting the current tab, or an invalid index, raises no signal.
  if (index < 0 || index >= count() || index == current_) return;
  current_ = index;
  update();
  tab_selected_for_accessibility(this, index);
  emit currentChanged(current_);
}

QRect TabRows::tabRect(int index) const { return index >= 0 && index < count() ? tabs_[index].rect : QRect(); }

// Rows are given in ascending order, so the last tab's row is the highest.
int TabRows::rowCount() const { return tabs_.empty() ? 0 : tabs_.back().row + 1; }

QSize TabRows::tab_size(const Tab& tab) const {
  QStyleOptionTab option;
  option.initFrom(this);
  option.shape = QTabBar::RoundedNorth;
  option.text = tab.text;
  // As QTabBar measures its tabs: the text plus the style's spacing around it.
  QSize text = fontMetrics().size(Qt::TextShowMnemonic, tab.text);
  // The style's spacing is added to the text size before the style adjusts it, with a floor of 20
  // pixels on the inner height.
  int hspace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
  int vspace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
  return style()->sizeFromContents(QStyle::CT_TabBarTab, &option,
                                   QSize(text.width() + hspace, std::max(text.height() + vspace, 20)), this);
}

// Places tabs left to right, wrapping to a new row when the next one would pass width, and returns
// the total height; no tabs give 0.
int TabRows::place(int width, std::vector<Tab>* tabs) const {
  int x = 0, y = 0, row = 0, row_height = 0;
  for (Tab& tab : *tabs) {
    QSize size = tab_size(tab);
    // Width 200 with tabs 120, 100, 50: the 100 wraps to row 1, and the 50 fits beside it at x
    // 100; a tab wider than width still gets its row alone.
    if (x > 0 && x + size.width() > width) {  // wrap, but never leave a row empty
      x = 0;
      y += row_height;
      ++row;
      row_height = 0;
    }
    tab.rect = QRect(QPoint(x, y), size);
    tab.row = row;
    x += size.width();
    row_height = std::max(row_height, size.height());
  }
  return y + row_height;
}

void TabRows::relayout() {
  // Width is at least 1, because before the widget is shown its width may be 0; at width 1 every
  // tab gets its own row.
  place(std::max(width(), 1), &tabs_);
  updateGeometry();
  update();
}

int TabRows::heightForWidth(int width) const {
  // Measuring works on a copy, so a layout asking about other widths does not move the tabs drawn.
  std::vector<Tab> copy = tabs_;
  return place(width, &copy);
}

QSize TabRows::sizeHint() const {
  int wide = 0;
  for (const Tab& tab : tabs_) wide += tab_size(tab).width();
  // The width hint is every tab in one row, at least 100; the height is for the current width, or
  // 100 if narrower.
  return {std::max(wide, 100), heightForWidth(std::max(width(), 100))};
}

QSize TabRows::minimumSizeHint() const { return {60, heightForWidth(std::max(width(), 60))}; }

void TabRows::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  // Row by row, the selected tab last in its row, so it is drawn over its neighbours;
  // the rows below come after it, so its raised edge does not cover their tabs.
  std::vector<int> order(tabs_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Sort key 2×row, plus 1 for the selected tab: rows 0:[0,1,2] and 1:[3,4] with current 1 give
  // the order 0,2,1,3,4; stable_sort keeps index order within each row.
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    const auto key = [this](int i) { return 2 * tabs_[static_cast<size_t>(i)].row + (i == current_ ? 1 : 0); };
    return key(a) < key(b);
  });
  for (int i : order) {
    const Tab& tab = tabs_[static_cast<size_t>(i)];
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.rect = tab.rect;
    option.text = tab.text;
    option.row = tab.row;
    // A tab's position in its row is judged from its neighbours by index, not by drawing order.
    bool first = i == 0 || tabs_[static_cast<size_t>(i) - 1].row != tab.row;
    bool last = i + 1 == count() || tabs_[static_cast<size_t>(i) + 1].row != tab.row;
    option.position = first && last ? QStyleOptionTab::OnlyOneTab
                      : first       ? QStyleOptionTab::Beginning
                      : last        ? QStyleOptionTab::End
                                    : QStyleOptionTab::Middle;
    if (i == current_) option.state |= QStyle::State_Selected;
    if (i == current_ && hasFocus()) option.state |= QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_TabBarTab, option);
  }
}

void TabRows::mousePressEvent(QMouseEvent* event) {
  // The first tab whose rect holds the point is selected; a press outside every tab goes to
  // QWidget.
  for (int i = 0; i < count(); ++i)
    if (tabs_[static_cast<size_t>(i)].rect.contains(event->position().toPoint())) {
      setCurrentIndex(i);
      return;
    }
  QWidget::mousePressEvent(event);
}

void TabRows::keyPressEvent(QKeyEvent* event) {
  // The arrows move one tab and stop at either end without wrapping; at an end, or for any other
  // key, the event goes to QWidget.
  if (event->key() == Qt::Key_Left && current_ > 0)
    setCurrentIndex(current_ - 1);
  else if (event->key() == Qt::Key_Right && current_ + 1 < count())
    setCurrentIndex(current_ + 1);
  else
    QWidget::keyPressEvent(event);
}

void TabRows::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A new width can change how many tabs fit on each row.
  relayout();
}

void TabRows::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Tab sizes come from font metrics and style metrics, so a change to either must re-place the
  // tabs.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) relayout();
}

}  // namespace mervik
