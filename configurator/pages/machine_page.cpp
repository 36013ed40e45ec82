/*
 * Implements the machine page as a RowPage built from machine_page_form, plus three steps whose
 * widgets the page makes itself. The base calls build_hook to create the widgets for a hook id,
 * show_hook to load them from context().document.machine, and store_hook to check them and write
 * them back, refusing bad input through refuse_value. The section layout is one byte: the snack
 * count sits in the low nibble and the hot count in the high nibble. Editing a count writes the
 * byte at once and rebuilds the section tabs. The VM number is a fixed char array that is zeroed
 * and then filled. show_hook and store_hook use the widget pointers that build_hook sets, so build
 * has to run first.
 */
#include "configurator/pages/machine_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

#include "common/widgets/qt_text.hpp"
#include "configurator/pages/machine_page_messages.hpp"
#include "configurator/pages/machine_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/number_spin.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/vm_number.hpp"

namespace mervik {

namespace m = msg::machine_page;

// build() is called in the derived constructor, where the overridden hooks already dispatch to
// MachinePage; the widget pointers are set there before any show or store.
MachinePage::MachinePage(PageContext& context) : RowPage(kMachinePage, context, machine_page_form()) { build(); }

// Each hook gets its own widget with a zero-margin grid. For an id this page does not build, the
// widget is deleted and nullptr is returned.
QWidget* MachinePage::build_hook(int id) {
  auto* w = new QWidget;
  auto* grid = new QGridLayout(w);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  switch (id) {
    case kSectionLayoutHook: {
      // Makes one count spin box with range 0..max. The label is its buddy and gives the spoken
      // accessible name. Every edit goes to section_count_edited.
      auto add_count = [&](int row, const Message& label, int max, const char* name) {
        auto* spin = new NumberSpin;
        spin->set_range(0, max);
        spin->setObjectName(name);
        auto* text = new QLabel(qtext(label));
        text->setBuddy(spin);
        spin->setAccessibleName(spoken(text->text()));
        grid->addWidget(text, row, 0);
        grid->addWidget(spin, row, 1, Qt::AlignLeft);
        connect(spin, &NumberSpin::edited, this, &MachinePage::section_count_edited);
        return spin;
      };
      // Two snack sections at most and one hot section at most; store_hook and
      // section_count_edited check the same bounds.
      snacks_ = add_count(0, m::snacks_number, 2, "snack_sections");
      hots_ = add_count(1, m::coffee_number, 1, "hot_sections");
      layout_dont_change_ = new QCheckBox(qtext(msg::shell::dont_change));
      layout_dont_change_->setObjectName("sections_seen");
      grid->addWidget(layout_dont_change_, 2, 0, 1, 2);
      // Ticking or unticking only marks the document changed; sections_seen is written in
      // store_hook.
      connect(layout_dont_change_, &QCheckBox::toggled, this, [this] { context().changed(); });
      return w;
    }
    case kVmNumberHook: {
      vm_number_box_ = new QCheckBox(qtext(m::set_vm_number));
      vm_number_box_->setObjectName("vm_number.box");
      vm_number_ = new QLineEdit;
      vm_number_->setObjectName("vm_number");
      // The 20-character limit matches the length check in store_hook.
      vm_number_->setMaxLength(20);
      vm_number_->setAccessibleName(spoken(vm_number_box_->text()));
      grid->addWidget(vm_number_box_, 0, 0);
      grid->addWidget(vm_number_, 0, 1);
      // The text field is editable only while its box is ticked.
      connect(vm_number_box_, &QCheckBox::toggled, vm_number_, &QLineEdit::setEnabled);
      connect(vm_number_box_, &QCheckBox::toggled, this, [this] { context().changed(); });
      connect(vm_number_, &QLineEdit::textEdited, this, [this] { context().changed(); });
      return w;
    }
    default: delete w; return nullptr;
  }
}

// Applies a count edit to the document at once instead of waiting for store_hook, so the tabs can
// be rebuilt.
void MachinePage::section_count_edited() {
  // Changing a count sets the layout: left on "Don't change", the new sections would
  // not reach the file.
  layout_dont_change_->setChecked(false);
  // The section tabs follow the counts while the page stays open.
  std::optional<qint64> snacks = snacks_->number(), hots = hots_->number();
  // An empty or out-of-range count leaves the layout byte untouched, but the "Don't change" box
  // has already been cleared above.
  if (!snacks || !hots || *snacks < 0 || *snacks > 2 || *hots < 0 || *hots > 1) return;
  // Packs both counts. For example, 2 snacks and 1 hot give 2 | (1 << 4) = 0x12.
  context().document.machine.section_layout = static_cast<uint8_t>(*snacks | *hots << 4);
  context().changed();
  // rebuild_tabs is optional in the context and is called only when it is set.
  if (context().rebuild_tabs) context().rebuild_tabs();
}

void MachinePage::show_hook(int id) {
  MachineSettings& mach = context().document.machine;
  switch (id) {
    case kSectionLayoutHook:
      // Unpacks the nibbles. For example, 0x12 shows 2 snacks and 1 hot.
      snacks_->set_number(mach.section_layout & 0x0F);
      hots_->set_number(mach.section_layout >> 4);
      // The box is ticked when section_layout_set reports that sections_seen does not mark the
      // layout as set.
      layout_dont_change_->setChecked(!section_layout_set(mach.sections_seen));
      break;
    case kVmNumberHook: {
      // An empty view from vm_number_shown means no number, so the box is unticked and the field
      // is disabled.
      const std::string_view number = vm_number_shown(mach.vm_number);
      vm_number_box_->setChecked(!number.empty());
      // The length comes from the view, so the conversion does not depend on a terminating zero in
      // vm_number.
      vm_number_->setText(QString::fromLatin1(number.data(), static_cast<qsizetype>(number.size())));
      vm_number_->setEnabled(!number.empty());
      break;
    }
    case kDecimalPointHook:
      // Shown after the decimal point row: an unset decimal point shows the fallback.
      if (mach.decimal_point > 3) editor("decimal_point")->spin()->set_number(context().state.money_decimals);
      break;
    default: break;
  }
}

// Returns false, through refuse_value on the bad widget, when an own step is invalid. Every other
// id stores nothing and succeeds.
bool MachinePage::store_hook(int id) {
  MachineSettings& mach = context().document.machine;
  switch (id) {
    case kSectionLayoutHook: {
      std::optional<qint64> snacks = snacks_->number(), hots = hots_->number();
      // Snacks are checked before hots, so when both are bad the snack box is the one flagged; the
      // error text gets the allowed range 0..2 appended.
      if (!snacks || *snacks < 0 || *snacks > 2)
        return refuse_value(form::with_allowed_range({&m::incorrect_snacks}, 0, 2), snacks_);
      if (!hots || *hots < 0 || *hots > 1) return refuse_value(form::with_allowed_range({&m::incorrect_hots}, 0, 1), hots_);
      mach.section_layout = static_cast<uint8_t>(*snacks | *hots << 4);
      // sections_seen becomes 0 while "Don't change" is ticked, and 1 otherwise.
      mach.sections_seen = layout_dont_change_->isChecked() ? 0 : 1;
      return true;
    }
    case kVmNumberHook: {
      // The array is zeroed first, so an unticked box stores all zeros, and a shorter number
      // leaves zero bytes after it.
      std::memset(mach.vm_number, 0, sizeof mach.vm_number);
      if (!vm_number_box_->isChecked()) return true;
      // normalize_vm_number returns nothing for text it refuses. The length check below counts the
      // raw QString, not the normalized result.
      std::optional<std::string> number = normalize_vm_number(vm_number_->text().toStdString());
      if (!number || vm_number_->text().size() > 20) return refuse_value({&m::vm_number_letters}, vm_number_);  // left empty
      // Copies the normalized bytes with no terminator; the bytes after them stay zero from the
      // memset.
      std::memcpy(mach.vm_number, number->data(), number->size());
      return true;
    }
    case kDecimalPointHook: {
      // The fallback takes the shown number, whether the box is ticked or not.
      std::optional<qint64> shown = editor("decimal_point")->spin()->number();
      // The range is 0..3. The value goes to context().state.money_decimals, not to the machine
      // record.
      if (!shown || *shown < 0 || *shown > 3)
        return refuse_value(form::with_allowed_range({&m::incorrect_decimal_point}, 0, 3),
                            editor("decimal_point")->spin());
      context().state.money_decimals = static_cast<uint8_t>(*shown);
      return true;
    }
    // Ids without their own step have nothing extra to store.
    default: return true;
  }
}

}  // namespace mervik
