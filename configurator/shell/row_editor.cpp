/*
 * Builds the Qt controls for one form row according to its kind and keeps them in step with a
 * form::EditorState. The constructor picks a layout: a titled radio group for choices, a labelled
 * combo box for lists, or a check box with value controls for the other kinds. build_value adds
 * the value controls and records them in fields_, spins_ and value_widgets_ in creation order;
 * this order is the order of EditorState::texts. set_state and state move a state in and out.
 * update_enabled enables the value controls only when the box or the checked button allows it, and
 * also narrows the seconds of a minutes-and-seconds span. Each edit is relayed as changed.
 */
#include "configurator/shell/row_editor.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/number_spin.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/time_edit.hpp"

namespace mervik {

using form::Item;
using form::Kind;

namespace {

// Copies the UTF-16 code units as they are, with no conversion.
QString from_u16(const std::u16string& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
std::u16string to_u16(const QString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}
// A label as an accessible name: without its closing colon.
QString spoken(const QString& label) {
  // Trims, drops every trailing colon, then trims again: " Delay: " becomes "Delay".
  QString name = label.trimmed();
  while (name.endsWith(':')) name.chop(1);
  return name.trimmed();
}

// A negative label_number means the label has no number; otherwise the number is the message's
// single argument.
QString item_text(const Item& item) {
  if (item.label_number < 0) return qtext(*item.label);
  return qtext(*item.label, {MessageArg(static_cast<unsigned>(item.label_number))});
}

}  // namespace

RowEditor::RowEditor(const form::Row& row, QWidget* parent) : QWidget(parent), row_(row) {
  // The object name is the last dot-separated part of the bound field name.
  setObjectName(QString::fromUtf8(form::object_name(row).data(), static_cast<qsizetype>(form::object_name(row).size())));
  switch (row.kind) {
    case Kind::Choice: build_choice(); break;
    case Kind::List: {
      // The list beside its label, or below it (.edit_below) where the label is long.
      auto* layout = new QBoxLayout(row.below ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
      layout->setContentsMargins(0, 0, 0, 0);
      label_ = new QLabel(qtext(*row.label));
      list_ = new QComboBox;
      for (const Item& item : row.items) list_->addItem(item_text(item));
      label_->setBuddy(list_);
      list_->setAccessibleName(spoken(label_->text()));
      layout->addWidget(label_);
      layout->addWidget(list_, 0, Qt::AlignLeft);
      if (!row.below) layout->addStretch();
      // Any index change, including one made by set_state, is relayed as changed.
      connect(list_, &QComboBox::currentIndexChanged, this, &RowEditor::changed);
      break;
    }
    default: build_boxed(); break;
  }
  // Called last, so the controls start enabled or disabled according to the freshly built, unset
  // state.
  update_enabled();
}

void RowEditor::build_choice() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  group_ = new QGroupBox(qtext(*row_.label));
  outer->addWidget(group_);
  auto* grid = new QGridLayout(group_);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setVerticalSpacing(0);
  button_group_ = new QButtonGroup(this);
  // Items are placed row by row across `columns` columns. For example, item 5 with 2 columns goes
  // to row 2, column 1.
  const int columns = row_.columns;
  for (size_t i = 0; i < row_.items.size(); ++i) {
    const Item& item = row_.items[i];
    auto* button = new QRadioButton(item_text(item));
    // Each button is named after the row plus its item index, for example "delay.3".
    button->setObjectName(objectName() + "." + QString::number(i));
    // The button id equals the item index, so checkedId maps straight back to row_.items.
    button_group_->addButton(button, static_cast<int>(i));
    const int index = static_cast<int>(i);
    if (item.role == Item::Role::Set) {
      // The editor stands beside its button.
      auto* line = new QHBoxLayout;
      line->addWidget(button);
      // The Set item's editor has the row's editor kind and is named after the group title.
      build_value(row_.editor, line, spoken(group_->title()));
      line->addStretch();
      grid->addLayout(line, index / columns, index % columns);
    } else {
      grid->addWidget(button, index / columns, index % columns, Qt::AlignLeft);
    }
    buttons_.push_back(button);
    // Only the button that turns on reacts, so changing the choice emits changed once rather than
    // twice.
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      update_enabled();
      emit changed();
    });
  }
  // A stretching column after the last one keeps the buttons packed to the left.
  grid->setColumnStretch(columns, 1);
  if (row_.offset_box) {
    check_ = new QCheckBox(qtext(*row_.offset_box));
    check_->setObjectName(objectName() + ".box");
    // The box goes on the first grid row after the items, computed as ceil(items / columns): 5
    // items in 2 columns put it on row 3. It spans every column.
    grid->addWidget(check_, static_cast<int>(row_.items.size() + columns - 1) / columns, 0, 1, columns, Qt::AlignLeft);
    connect(check_, &QCheckBox::toggled, this, &RowEditor::changed);
  }
}

void RowEditor::build_boxed() {
  QBoxLayout* layout = new QBoxLayout(row_.below ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  layout->setContentsMargins(0, 0, 0, 0);
  QString name;
  // In the inverted layout a checked box means "don't change", and this disables the value
  // controls.
  if (row_.inverted_box) {
    // "Title" [number] [x] "Don't change"
    label_ = new QLabel(qtext(*row_.label));
    layout->addWidget(label_);
    check_ = new QCheckBox(qtext(msg::shell::dont_change));
    name = spoken(label_->text());
  } else {
    check_ = new QCheckBox(qtext(*row_.label));
    layout->addWidget(check_);
    name = spoken(check_->text());
  }
  check_->setObjectName(objectName() + ".box");
  QLayout* values = layout;
  // With below set, the value controls get their own line under the label or box.
  if (row_.below) {
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(line);
    values = line;
  }
  QWidget* first = build_value(row_.kind, values, name);
  // label_ exists only in the inverted layout; otherwise the check box itself carries the label.
  if (label_) label_->setBuddy(first);
  if (row_.inverted_box) values->addWidget(check_);
  // Both possible layouts are box layouts, and the stretch keeps the controls packed to the left.
  if (auto* box = qobject_cast<QBoxLayout*>(values)) box->addStretch();
  // The enabled state is updated before changed is emitted, so listeners see consistent controls.
  connect(check_, &QCheckBox::toggled, this, [this] {
    update_enabled();
    emit changed();
  });
}

// The value controls of a kind, added to `into`; returns the first (the label's buddy).
QWidget* RowEditor::build_value(Kind kind, QLayout* into, const QString& name) {
  auto add_spin = [&](qint64 min, qint64 max, const QString& spoken_name, const QString& suffix) {
    auto* spin = new NumberSpin;
    spin->set_range(min, max);
    spin->setObjectName(objectName() + suffix);
    spin->setAccessibleName(spoken_name);
    into->addWidget(spin);
    spins_.push_back(spin);
    // A spin's inner line edit is also listed in fields_, so field(i) and texts[i] match for
    // number and minutes-and-seconds editors.
    fields_.push_back(spin->findChild<QLineEdit*>());
    value_widgets_.push_back(spin);
    connect(spin, &NumberSpin::edited, this, &RowEditor::changed);
    return spin;
  };
  auto add_unit = [&](const Message* unit) {
    if (!unit) return;
    auto* label = new QLabel(qtext(*unit));
    label->setContentsMargins(4, 0, 0, 0);  // a unit does not touch its field
    into->addWidget(label);
  };
  auto add_edit = [&](int max_length, int width_chars, const QString& suffix) {
    auto* edit = new QLineEdit;
    edit->setMaxLength(max_length);
    edit->setObjectName(objectName() + suffix);
    edit->setAccessibleName(name);
    // The minimum width is that many 'W' glyphs in the current font.
    edit->setMinimumWidth(fontMetrics().horizontalAdvance(QString(width_chars, QChar('W'))));
    into->addWidget(edit);
    fields_.push_back(edit);
    value_widgets_.push_back(edit);
    connect(edit, &QLineEdit::textEdited, this, &RowEditor::changed);
    return edit;
  };
  switch (kind) {
    case Kind::Number: {
      QWidget* w = add_spin(row_.min, row_.max, name, ".value");
      add_unit(row_.unit);
      return w;
    }
    // Money takes at most 16 characters, with a minimum width of 6.
    case Kind::Money: return add_edit(16, 6, ".value");
    // Hex takes up to the row's digit count, with one character of extra width.
    case Kind::Hex: return add_edit(row_.digits, row_.digits + 1, ".value");
    // Text is limited to row_.digits characters; its minimum width is capped at 16 characters.
    case Kind::Text: return add_edit(row_.digits, std::min<int>(row_.digits, 16), ".value");
    case Kind::Time: {
      time_ = new TimeEdit;
      time_->setObjectName(objectName() + ".value");
      time_->setAccessibleName(name);
      into->addWidget(time_);
      value_widgets_.push_back(time_);
      connect(time_, &TimeEdit::time_changed, this, &RowEditor::changed);
      return time_;
    }
    case Kind::MinSec: {
      QWidget* minutes = add_spin(0, row_.max, name, ".minutes");
      add_unit(row_.unit);
      add_spin(0, 59, name, ".seconds");
      add_unit(row_.unit2);
      // A second connection on the minutes spin makes minutes_edited adjust the seconds whenever
      // the minutes are edited.
      connect(spins_[0], &NumberSpin::edited, this, &RowEditor::minutes_edited);
      return minutes;
    }
    case Kind::Address: {
      QWidget* first = nullptr;
      for (int i = 0; i < 4; ++i) {
        if (i > 0) into->addWidget(new QLabel(QStringLiteral(".")));
        // Four parts of up to 3 digits each. The validator allows digits only; the range 0 to 255
        // is checked when the row is stored.
        QLineEdit* part = add_edit(3, 3, ".part" + QString::number(i + 1));
        part->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), part));
        // The parts are spoken as the row name followed by 1 to 4.
        part->setAccessibleName(name + " " + QString::number(i + 1));
        if (!first) first = part;
      }
      return first;
    }
    // Any other kind adds no controls and returns nullptr.
    default: return nullptr;
  }
}

QLineEdit* RowEditor::field(int index) const {
  // An index past the end gives nullptr.
  return index < static_cast<int>(fields_.size()) ? fields_[static_cast<size_t>(index)] : nullptr;
}
NumberSpin* RowEditor::spin(int index) const {
  return index < static_cast<int>(spins_.size()) ? spins_[static_cast<size_t>(index)] : nullptr;
}

// For a choice, the controls are on only when the checked item is the Set item, and off when
// nothing is checked. A boxed row follows its box, inverted or not. A list has no box and stays
// on.
void RowEditor::update_enabled() {
  bool on = true;
  if (row_.kind == Kind::Choice) {
    int checked = button_group_->checkedId();
    on = checked >= 0 && row_.items[static_cast<size_t>(checked)].role == Item::Role::Set;
  } else if (check_) {
    on = row_.inverted_box ? !check_->isChecked() : check_->isChecked();
  }
  for (QWidget* w : value_widgets_) w->setEnabled(on);
  // A minutes-and-seconds span: the seconds step within what the minutes allow.
  if (spins_.size() == 2 && (row_.kind == Kind::MinSec || row_.editor == Kind::MinSec)) {
    // Unparsable minutes count as 0 when the seconds range is worked out.
    form::SecondsRange r = form::seconds_range(row_, spins_[0]->number().value_or(0));
    spins_[1]->set_range(r.min, r.max);
  }
}

void RowEditor::minutes_edited() {
  // The seconds follow the minutes where the span's ends demand it (0:00 is no span,
  // and 1092 minutes take at most 15 seconds).
  std::optional<qint64> minutes = spins_[0]->number();
  std::optional<qint64> seconds = spins_[1]->number();
  // If the minutes cannot be parsed, the seconds are left as they are.
  if (!minutes) return;
  form::SecondsRange r = form::seconds_range(row_, *minutes);
  spins_[1]->set_range(r.min, r.max);
  // Seconds below the new minimum are raised to it. Seconds above the maximum are lowered only
  // when the minutes are at or beyond the row's maximum; otherwise they stay as typed.
  if (seconds && *seconds < r.min) spins_[1]->set_number(r.min);
  if (seconds && *seconds > r.max && *minutes >= row_.max) spins_[1]->set_number(r.max);
}

void RowEditor::check_only(int index) {
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // while setting the buttons. This lets an index of -1 clear every button.
  button_group_->setExclusive(false);
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(static_cast<int>(i) == index);
  button_group_->setExclusive(true);
}

void RowEditor::set_state(const form::EditorState& s) {
  // Programmatic checks also fire the toggled handlers.
  if (button_group_) check_only(s.choice);
  if (list_) list_->setCurrentIndex(s.choice);
  if (check_) check_->setChecked(s.checked);
  // The time is held in texts[0] as an HHMMSS number; an unparsable text shows as 0.
  if (time_) time_->set_hhmmss(static_cast<uint32_t>(form::parse_number(s.texts[0]).value_or(0)));
  // Fields are filled in order until either the fields or the texts run out.
  for (size_t i = 0; i < fields_.size() && i < s.texts.size(); ++i) fields_[i]->setText(from_u16(s.texts[i]));
  update_enabled();
}

form::EditorState RowEditor::state() const {
  form::EditorState s;
  // checkedId is -1 when no button is checked.
  if (button_group_) s.choice = button_group_->checkedId();
  if (list_) s.choice = list_->currentIndex();
  if (check_) s.checked = check_->isChecked();
  // A time row has no line-edit fields, so the loop below does not overwrite texts[0].
  if (time_) s.texts[0] = to_u16(QString::number(time_->hhmmss()));
  for (size_t i = 0; i < fields_.size() && i < s.texts.size(); ++i) s.texts[i] = to_u16(fields_[i]->text());
  return s;
}

void RowEditor::show_text(const std::u16string& text) {
  // Does nothing when the editor has no field.
  if (QLineEdit* f = field()) f->setText(from_u16(text));
}

}  // namespace mervik
