/*
 * Builds the external card page on RowPage from ext_card_page_form() and adds the page's own
 * steps, chosen by hook id. For the terminal and merchant numbers, build_hook makes three
 * exclusive radio buttons and a digits field. show_hook fills them through
 * hook_values::show_digits from document.communication, and store_hook writes the choice back and
 * refuses a badly typed number. The four text hooks get no widget; store_hook only refuses a
 * ticked terminal text left empty.
 */
#include "configurator/pages/ext_card_page.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "configurator/pages/hook_values.hpp"
#include "configurator/pages/ext_card_page_messages.hpp"
#include "configurator/pages/ext_card_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::ext_card_page;

namespace {

// The terminal text each "filled" check looks at, and what it says when empty.
struct FilledCheck {
  // An ExtCardPageHook id; store_hook's default branch compares it with the id it is given.
  int hook;
  // Name handed to editor() to reach the text row bound to that card_messages entry.
  const char* field;
  const Message* message;
};
// Indexes 0 to 3 follow the card_messages bindings in ext_card_page_rows.cpp, so both greetings
// refuse with enter_greeting and both "Make selection" texts with enter_remove_card.
constexpr FilledCheck kFilledChecks[] = {
    {kGreetingFilledHook, "card_messages[0]", &m::enter_greeting},
    {kMakeSelectionFilledHook, "card_messages[1]", &m::enter_remove_card},
    {kSecondGreetingFilledHook, "card_messages[2]", &m::enter_greeting},
    {kSecondMakeSelectionFilledHook, "card_messages[3]", &m::enter_remove_card},
};

}  // namespace

// Builds right away, so terminal_ and merchant_ hold their widgets before show_hook or store_hook
// dereference them.
ExtCardPage::ExtCardPage(PageContext& context) : RowPage(kExtCardPage, context, ext_card_page_form()) { build(); }

// choice is terminal_ or merchant_, so the widget pointers stored in it and captured by the slots
// live as long as the page. The group box parents the grid and the button group, and the grid
// reparents the buttons and field into the box.
QWidget* ExtCardPage::build_digits(DigitsChoice& choice, const Message& title, int digits, const char* name) {
  choice.group = new QGroupBox(qtext(title));
  auto* grid = new QGridLayout(choice.group);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setVerticalSpacing(0);
  // QButtonGroup is exclusive by default, so at most one of the three buttons is checked;
  // store_hook's if-chain relies on that.
  auto* buttons = new QButtonGroup(choice.group);
  auto add = [&](const Message& label, const char* suffix, int row) {
    auto* button = new QRadioButton(qtext(label));
    button->setObjectName(QString(name) + suffix);
    buttons->addButton(button);
    grid->addWidget(button, row, 0, Qt::AlignLeft);
    // toggled fires for the button switched off and for the one switched on. The field's enabled
    // state is recomputed both times, but changed() goes out only for the newly checked button.
    // choice.field is read only when a toggle happens, after the field has been created.
    connect(button, &QRadioButton::toggled, this, [this, &choice](bool on) {
      choice.field->setEnabled(choice.set->isChecked());
      if (on) context().changed();
    });
    return button;
  };
  choice.dont_change = add(msg::shell::dont_change, ".dont_change", 0);
  choice.dont_update = add(m::dont_update, ".dont_update", 1);
  choice.set = add(m::set_colon, ".set", 2);
  choice.field = new QLineEdit;
  choice.field->setObjectName(name);
  choice.field->setMaxLength(digits);
  choice.field->setAccessibleName(choice.group->title());
  // Sized for digits + 2 zeros in the page font: ten "0" glyphs for the terminal's 8 digits, a
  // margin beyond the longest number.
  choice.field->setMinimumWidth(fontMetrics().horizontalAdvance(QString(digits + 2, QChar('0'))));
  grid->addWidget(choice.field, 2, 1, Qt::AlignLeft);
  grid->setColumnStretch(2, 1);
  // textEdited fires only for user edits, not for setText in show_digits, so showing a value does
  // not count as a change.
  connect(choice.field, &QLineEdit::textEdited, this, [this] { context().changed(); });
  return choice.group;
}

// Only the two number hooks get a widget; the four text hooks return nullptr and act only in
// store_hook.
QWidget* ExtCardPage::build_hook(int id) {
  switch (id) {
    case kTerminalNumberHook: return build_digits(terminal_, m::terminal_number, hook_values::kTerminalDigits, "terminal_number");
    case kMerchantNumberHook: return build_digits(merchant_, m::merchant_number, hook_values::kMerchantDigits, "merchant_number");
    default: return nullptr;
  }
}

// Below `none`: "Set:" and the number with leading zeros; exactly `none`: "Don't
// update"; above: "Don't change". Zeros stand in the disabled field of the last two.
void ExtCardPage::show_digits(DigitsChoice& choice, uint64_t value, uint64_t none, int digits) {
  const hook_values::DigitsState shown = hook_values::show_digits(value, none, digits);
  // Ordered like DigitsChoice (DontChange 0, DontUpdate 1, Set 2), so the enum value picks the
  // matching button.
  QRadioButton* const buttons[] = {choice.dont_change, choice.dont_update, choice.set};
  buttons[static_cast<size_t>(shown.choice)]->setChecked(true);
  choice.field->setText(QString::fromStdString(shown.text));
  // Disabled unless Set, so the zeros shown for the other two choices cannot be edited.
  choice.field->setEnabled(shown.choice == hook_values::DigitsChoice::Set);
}

void ExtCardPage::show_hook(int id) {
  const CommunicationSettings& c = context().document.communication;
  switch (id) {
    case kTerminalNumberHook: show_digits(terminal_, c.terminal_number, kTerminalNumberNone, hook_values::kTerminalDigits); break;
    case kMerchantNumberHook:
      show_digits(merchant_, c.merchant_number.get(), kMerchantNumberNone, hook_values::kMerchantDigits);
      break;
    default: break;
  }
}

// Accepts 1 to digits ASCII digits and nothing else. "00001234" gives 1234; "", "12a4", " 12" or
// one character too many give nullopt. Twelve digits reach at most 999,999,999,999, so the sum
// cannot overflow uint64_t.
std::optional<uint64_t> ExtCardPage::typed_number(const DigitsChoice& choice, int digits) {
  const QString text = choice.field->text();
  if (text.isEmpty() || text.size() > digits) return std::nullopt;
  uint64_t value = 0;
  for (QChar c : text) {
    if (c < QChar('0') || c > QChar('9')) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c.unicode() - u'0');
  }
  return value;
}

// If no button is checked, nothing is written and the result is true. A refusal returns refuse's
// result and leaves the stored number unchanged.
bool ExtCardPage::store_hook(int id) {
  CommunicationSettings& c = context().document.communication;
  switch (id) {
    case kTerminalNumberHook: {
      if (terminal_.dont_change->isChecked()) {
        // Every bit set in the 32-bit field means "Don't change".
        c.terminal_number = 0xFFFFFFFF;
      } else if (terminal_.dont_update->isChecked()) {
        c.terminal_number = kTerminalNumberNone;
      } else if (terminal_.set->isChecked()) {
        std::optional<uint64_t> number = typed_number(terminal_, hook_values::kTerminalDigits);
        if (!number) return refuse(m::bad_terminal_number, {}, BoxIcon::None);
        // Eight digits are at most 99,999,999, so the cast to 32 bits cannot cut the number.
        c.terminal_number = static_cast<uint32_t>(*number);
      }
      return true;
    }
    case kMerchantNumberHook: {
      if (merchant_.dont_change->isChecked()) {
        // All 64 bits set means "Don't change" for the merchant number.
        c.merchant_number.set(~uint64_t{0});
      } else if (merchant_.dont_update->isChecked()) {
        c.merchant_number.set(kMerchantNumberNone);
      } else if (merchant_.set->isChecked()) {
        std::optional<uint64_t> number = typed_number(merchant_, hook_values::kMerchantDigits);
        // Values at or above kMerchantNumberNone are refused because show_digits would read them
        // back as "Don't update" or "Don't change" instead of Set.
        if (!number || *number >= kMerchantNumberNone) return refuse(m::bad_merchant_number, {}, BoxIcon::None);
        c.merchant_number.set(*number);
      }
      return true;
    }
    default:
      // An id found in no entry returns true without a check. A ticked box with an empty field
      // refuses with that entry's message.
      for (const FilledCheck& check : kFilledChecks) {
        if (check.hook != id) continue;
        RowEditor* text = editor(check.field);
        if (text->check()->isChecked() && text->field()->text().isEmpty()) return refuse(*check.message);
      }
      return true;
  }
}

}  // namespace mervik
