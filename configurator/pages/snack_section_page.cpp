/*
 * Builds the Snack pages and their cooling pages from row forms. On a Snack page it adds a
 * failures number spin inside the group of each failed-vend action, one for the machine and one
 * for the cell. show_hook loads the limit, follow_action enables the spin only while an action is
 * chosen, and store_hook writes the limit after the action row has stored. rule() ties each hook
 * to the per-section fields in the document's snack settings.
 */
#include "configurator/pages/snack_section_page.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "configurator/pages/snack_section_page_messages.hpp"
#include "configurator/pages/snack_section_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/number_spin.hpp"

namespace mervik {

namespace k = msg::snack_pages;

namespace {

// Sets the spin's upper bound, and store_hook checks the limit against it again.
constexpr int kMaxFailures = 255;
// The action's choices: 0 "Don't change", then the two actions.
constexpr int kDontChangeButton = 0;

}  // namespace

SnackPage::SnackPage(int number, PageContext& context) : RowPage(number, context, snack_form()) { build(); }

SnackCoolingPage::SnackCoolingPage(int number, PageContext& context)
    : RowPage(number, context, snack_cooling_form()) {
  build();
}

SnackPage::FailureRule SnackPage::rule(int hook) const {
  SnackSettings& snack = context().document.snack;
  // section() picks the element of each per-section array, so both Snack pages write to the same
  // SnackSettings.
  const unsigned s = section();
  if (hook == kVmFailuresNumberHook)
    return {&snack.fail_limit_vm[s], &snack.fail_action_vm[s], editor("fail_action_vm"), vm_number_};
  return {&snack.fail_limit_cell[s], &snack.fail_action_cell[s], editor("fail_action_cell"), cell_number_};
}

NumberSpin* SnackPage::failures_number(int hook) const {
  return hook == kVmFailuresNumberHook ? vm_number_ : cell_number_;
}

QWidget* SnackPage::build_hook(int id) {
  // Hooks of other ids get no widget and no wiring.
  if (id != kVmFailuresNumberHook && id != kCellFailuresNumberHook) return nullptr;
  // "Failures number:" stands inside the action's own group, below its buttons.
  RowEditor* action = editor(id == kVmFailuresNumberHook ? "fail_action_vm" : "fail_action_cell");
  auto* spin = new NumberSpin;
  spin->set_range(0, kMaxFailures);
  spin->setObjectName(id == kVmFailuresNumberHook ? "fail_limit_vm" : "fail_limit_cell");
  auto* label = new QLabel(qtext(k::failures_number));
  label->setBuddy(spin);
  // chopped(1) drops the final colon and trimmed() drops the space before it, including the French
  // no-break space. For example, "Failures number:" becomes "Failures number" after the group
  // title and a space.
  spin->setAccessibleName(action->group()->title() + " " + label->text().chopped(1).trimmed());
  auto* line = new QHBoxLayout;
  line->addWidget(label);
  line->addWidget(spin);
  line->addStretch();
  auto* grid = static_cast<QGridLayout*>(action->group()->layout());
  // Adds a new grid row spanning all columns, below the action's buttons. The cast requires the
  // group's layout to be a QGridLayout.
  grid->addLayout(line, grid->rowCount(), 0, 1, grid->columnCount());
  (id == kVmFailuresNumberHook ? vm_number_ : cell_number_) = spin;
  connect(spin, &NumberSpin::edited, this, [this] { context().changed(); });
  // Each change of the action re-runs follow_action, so the spin's enabled state tracks the
  // choice.
  connect(action, &RowEditor::changed, this, [this, id] { follow_action(id); });
  // No widget is returned because the spin already sits inside the action's group.
  return nullptr;
}

// The number counts only while an action is chosen.
void SnackPage::follow_action(int hook) {
  FailureRule r = rule(hook);
  const int chosen = r.action_editor->state().choice;
  // Index 0 is don't change, so only indexes 1 and 2 enable the spin.
  r.number->setEnabled(chosen > kDontChangeButton);
}

void SnackPage::show_hook(int id) {
  if (id != kVmFailuresNumberHook && id != kCellFailuresNumberHook) return;
  FailureRule r = rule(id);
  // When the action leaves the number out, the spin shows 0 instead of the stored limit.
  r.number->set_number(failure_number_shown(*r.action) ? static_cast<qint64>(*r.limit) : 0);
  follow_action(id);
}

bool SnackPage::store_hook(int id) {
  if (id != kVmFailuresNumberHook && id != kCellFailuresNumberHook) return true;
  FailureRule r = rule(id);
  // The action row before this step has stored the action; "don't change" leaves the
  // number out of the file, so it is kept as it was.
  if (!failure_number_shown(*r.action)) return true;
  std::optional<qint64> n = r.number->number();
  // An empty or unreadable number, or one outside 0 to 255, is refused with the message for its
  // own rule. The stored limit then stays as it was.
  if (!n || *n < 0 || *n > kMaxFailures)
    return refuse(id == kVmFailuresNumberHook ? k::incorrect_vm_failures : k::incorrect_cell_failures);
  *r.limit = static_cast<uint32_t>(*n);
  return true;
}

}  // namespace mervik
