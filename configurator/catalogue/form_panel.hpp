#pragma once
// A dialog's form: the row editors of a row table over a plain structure of the
// dialog's own (not the document), with boxes, columns and the dialog's hooks. It
// shows the structure's values and stores them by step, refusing at the first value
// it cannot store.
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "configurator/shell/page_rows.hpp"
#include "configurator/shell/row_editor.hpp"

namespace mervik {

class FormPanel : public QWidget {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<QWidget*(int hook)> build;
    std::function<void(int hook)> show;
    std::function<bool(int hook)> store;  // false: stop (the hook has said why)
  };
  FormPanel(std::span<const form::Row> rows, Hooks hooks, QWidget* parent = nullptr);

  RowEditor* editor(const QString& field_name) const;
  void show_values(const void* record, const form::FormEnv& env);
  // The refusal of the first row that cannot be stored, shown by `refuse`; false then.
  bool store_values(void* record, const form::FormEnv& env, const std::function<void(const form::Refusal&)>& refuse);

 signals:
  void changed();

 private:
  std::span<const form::Row> rows_;
  Hooks hooks_;
  std::vector<RowEditor*> editors_;
  std::vector<size_t> order_;
};

}  // namespace mervik
