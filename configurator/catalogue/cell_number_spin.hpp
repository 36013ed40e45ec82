#pragma once
// A cell number field with an up-down: hexadecimal snack cells that step over the
// codes whose low digit is C to F (1B, 20), or coffee drinks 1 to 32. Any text may be
// typed; the page reads it when it stores.
#include <QAbstractSpinBox>

#include "configurator/catalogue/planogram.hpp"

namespace mervik {

class CellNumberSpin : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit CellNumberSpin(PlanogramSection section, QWidget* parent = nullptr);
  void set_section(PlanogramSection section) { section_ = section; }
  PlanogramSection section() const { return section_; }
  void set_number(unsigned number);
  // The typed number when it is a cell of the section.
  std::optional<unsigned> number() const;
  void stepBy(int steps) override;

 signals:
  void edited();

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

 private:
  PlanogramSection section_;
};

}  // namespace mervik
