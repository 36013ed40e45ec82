#pragma once
// The widgets of one row: a thin skin over the row's EditorState. The editor's
// object name is the field's name; its value controls carry the row's label as
// their accessible name.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <vector>

#include "configurator/shell/row_logic.hpp"

class QButtonGroup;

namespace mervik {

class NumberSpin;
class TimeEdit;

class RowEditor : public QWidget {
  Q_OBJECT
 public:
  explicit RowEditor(const form::Row& row, QWidget* parent = nullptr);
  const form::Row& row() const { return row_; }

  void set_state(const form::EditorState& state);
  form::EditorState state() const;
  // Shows a text again in the first field (a refused text with its characters replaced).
  void show_text(const std::u16string& text);

  // The controls (tests and the page's own steps drive them).
  QCheckBox* check() const { return check_; }
  QLabel* label() const { return label_; }
  // The number, money, hex or text field: the line edit the user types into.
  QLineEdit* field(int index = 0) const;
  NumberSpin* spin(int index = 0) const;
  TimeEdit* time() const { return time_; }
  QRadioButton* button(int index) const { return buttons_.at(static_cast<size_t>(index)); }
  int button_count() const { return static_cast<int>(buttons_.size()); }
  QComboBox* list() const { return list_; }
  QGroupBox* group() const { return group_; }
  // The control a refusal is about (form::Refusal::field_index): a number, amount or
  // text field, the seconds, an address part; else the list, the time or the choice.
  QWidget* refused_field(int index) const;

 signals:
  void changed();  // by the user

 private:
  void build_choice();
  void build_boxed();
  QWidget* build_value(form::Kind kind, QLayout* into, const QString& name);
  void update_enabled();
  void minutes_edited();
  void check_only(int index);

  const form::Row& row_;
  QCheckBox* check_ = nullptr;
  QLabel* label_ = nullptr;
  QGroupBox* group_ = nullptr;
  QButtonGroup* button_group_ = nullptr;
  std::vector<QRadioButton*> buttons_;
  std::vector<QLineEdit*> fields_;
  std::vector<NumberSpin*> spins_;
  TimeEdit* time_ = nullptr;
  QComboBox* list_ = nullptr;
  std::vector<QWidget*> value_widgets_;  // enabled with the box or the "Set:" button
};

}  // namespace mervik
