/*
 * Builds an IPv4 address entry from four line edits divided by dot labels. Each part has a
 * PartValidator that accepts a number from 0 to 255, or a dotted address that fits the parts left.
 * part_edited then spreads dotted text over the following parts and moves on after a third digit.
 * An event filter on every part turns dot, comma, Backspace and arrow keys into moves between
 * parts, while rejected input beeps and shows a hint. The edited and refused signals report these
 * to the owner.
 */
#include "configurator/shell/address_edit.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

#include "configurator/shell/address_text.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace {

// Views the QString's UTF-16 data without copying; the view holds only while the string lives
// unchanged.
std::u16string_view view16(const QString& s) {
  return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())};
}

// A part takes a number 0..255, or a dotted address that fits the parts from here on
// (the control spreads it at once).
class PartValidator : public QValidator {
 public:
  PartValidator(size_t room, QObject* parent) : QValidator(parent), room_(room) {}
  // There is no Intermediate state: any text that is neither a whole part nor a fitting dotted
  // address is refused outright, and the line edit then emits inputRejected.
  State validate(QString& input, int&) const override {
    if (address_part_text_ok(view16(input))) return Acceptable;
    if (input.contains(u'.') && split_dotted_address(view16(input), room_)) return Acceptable;
    return Invalid;
  }

 private:
  size_t room_;
};

}  // namespace

AddressEdit::AddressEdit(const QString& name, const QString& spoken_name, QWidget* parent) : QWidget(parent) {
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(2);
  for (int i = 0; i < 4; ++i) {
    if (i > 0) line->addWidget(new QLabel(QStringLiteral(".")));
    auto* part = new QLineEdit;
    part->setObjectName(name + ".part" + QString::number(i + 1));
    part->setAccessibleName(spoken_name + " " + QString::number(i + 1));
    part->setMaxLength(15 + 4);  // room for a pasted dotted address, spread at once
    // Part i has 4 - i parts from it to the end.
    part->setValidator(new PartValidator(static_cast<size_t>(4 - i), part));
    part->setFixedWidth(part->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // Routes every part's key presses through eventFilter.
    part->installEventFilter(this);
    line->addWidget(part);
    parts_[static_cast<size_t>(i)] = part;
    // textEdited fires only for user changes, so the setText calls in part_edited do not re-enter
    // it.
    connect(part, &QLineEdit::textEdited, this, [this, i] { part_edited(i); });
    connect(part, &QLineEdit::inputRejected, this, [this, i] { show_refusal(i); });
  }
  line->addStretch();
  // Focusing the control focuses the first part.
  setFocusProxy(parts_[0]);
}

void AddressEdit::part_edited(int index) {
  QLineEdit* part = parts_[static_cast<size_t>(index)];
  const QString text = part->text();
  if (text.contains(u'.')) {
    // Example: "192.168..5" in part 1 gives "192", "168", "" and "5", so parts 1, 2 and 4 are set
    // and part 3 is kept.
    const auto pieces = split_dotted_address(view16(text), static_cast<size_t>(4 - index));
    if (!pieces) return;  // the validator lets none through
    int last = index;
    for (size_t k = 0; k < pieces->size(); ++k) {
      const QString piece = QString::fromUtf16((*pieces)[k].data(), static_cast<qsizetype>((*pieces)[k].size()));
      // The first piece always replaces the edited part's text, even when empty, since that text
      // still holds the dots.
      if (k > 0 && piece.isEmpty()) continue;  // "10..7": that part stays as it is
      parts_[static_cast<size_t>(index) + k]->setText(piece);
      last = index + static_cast<int>(k);
    }
    // Focus ends at the end of the last part written.
    focus_part(last, false, static_cast<int>(parts_[static_cast<size_t>(last)]->text().size()));
  } else if (text.size() == 3 && part->cursorPosition() == 3 && index < 3) {
    focus_part(index + 1, true);
  }
  emit edited();
}

void AddressEdit::focus_part(int index, bool select_all, int cursor) {
  QLineEdit* part = parts_[static_cast<size_t>(index)];
  part->setFocus();
  if (select_all)
    part->selectAll();
  else if (cursor >= 0)
    part->setCursorPosition(cursor);
}

void AddressEdit::show_refusal(int index) {
  QLineEdit* part = parts_[static_cast<size_t>(index)];
  QApplication::beep();
  // The hint appears just below the refused part.
  QToolTip::showText(part->mapToGlobal(QPoint(0, part->height())), qtext(msg::shell::address_parts_hint), part);
  emit refused(index);
}

bool AddressEdit::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are handled here; other events go to the base filter.
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  int index = -1;
  for (int i = 0; i < 4; ++i)
    if (watched == parts_[static_cast<size_t>(i)]) index = i;
  if (index < 0) return QWidget::eventFilter(watched, event);
  QLineEdit* part = parts_[static_cast<size_t>(index)];
  auto* key = static_cast<QKeyEvent*>(event);
  // With Shift, Ctrl or Alt held, Backspace and the arrows keep their usual line-edit behaviour.
  const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
  switch (key->key()) {
    case Qt::Key_Period:
    case Qt::Key_Comma:
      // The end of a part: on to the next one. In an empty part (just reached after a
      // third digit) the dot is the one the user typed for that: nothing more happens.
      if (!part->text().isEmpty() && !part->hasSelectedText() && index < 3) focus_part(index + 1, true);
      // The key is swallowed in every case, so a dot or comma key press never reaches a part's
      // text.
      return true;
    case Qt::Key_Backspace:
      // In an empty part other than the first, Backspace moves to the end of the previous part and
      // deletes nothing there.
      if (plain && part->text().isEmpty() && index > 0) {
        focus_part(index - 1, false, static_cast<int>(parts_[static_cast<size_t>(index - 1)]->text().size()));
        return true;
      }
      break;
    case Qt::Key_Left:
      // Left at a part's start, with nothing selected, crosses to the end of the previous part.
      if (plain && part->cursorPosition() == 0 && !part->hasSelectedText() && index > 0) {
        focus_part(index - 1, false, static_cast<int>(parts_[static_cast<size_t>(index - 1)]->text().size()));
        return true;
      }
      break;
    case Qt::Key_Right:
      // Right at a part's end, with nothing selected, crosses to the start of the next part.
      if (plain && part->cursorPosition() == part->text().size() && !part->hasSelectedText() && index < 3) {
        focus_part(index + 1, false, 0);
        return true;
      }
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mervik
