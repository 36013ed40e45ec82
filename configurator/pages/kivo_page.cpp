/*
 * Adds four hand-built widgets to the KIVO page's rows and moves their values to and from the
 * document's communication settings. Two are ticked text fields, for the machine code and the
 * serial. The other two are ticked lists, for currency and language. build_hook creates each
 * widget by hook id, show_hook fills it from the settings, and store_hook checks it and writes it
 * back, refusing with a message on bad input. Each tick, text edit or list change calls
 * context().changed().
 */
#include "configurator/pages/kivo_page.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include "common/widgets/qt_text.hpp"
#include "configurator/pages/hook_values.hpp"
#include "common/display_charset.hpp"
#include "configurator/pages/kivo_page_messages.hpp"
#include "configurator/pages/kivo_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"

namespace mervik {

namespace m = msg::kivo_page;

KivoPage::KivoPage(PageContext& context) : RowPage(kKivoPage, context, kivo_page_form()) { build(); }

QWidget* KivoPage::build_text(BoxedText& text, const Message& label, const char* name) {
  auto* w = new QWidget;
  auto* line = new QHBoxLayout(w);
  line->setContentsMargins(0, 0, 0, 0);
  text.box = new QCheckBox(qtext(label));
  text.box->setObjectName(QString(name) + ".box");
  text.field = new QLineEdit;
  text.field->setObjectName(name);
  // Longer texts are refused with their message, not cut while typed.
  text.field->setMaxLength(64);
  // The field's accessible name is its box label, passed through spoken().
  text.field->setAccessibleName(spoken(text.box->text()));
  line->addWidget(text.box);
  line->addWidget(text.field, 1);
  connect(text.box, &QCheckBox::toggled, this, [this] { context().changed(); });
  connect(text.field, &QLineEdit::textEdited, this, [this] { context().changed(); });
  return w;
}

QWidget* KivoPage::build_list(BoxedList& list, const Message& label, std::span<const Message* const> entries,
                              const char* name) {
  auto* w = new QWidget;
  auto* line = new QHBoxLayout(w);
  line->setContentsMargins(0, 0, 0, 0);
  list.box = new QCheckBox(qtext(label));
  list.box->setObjectName(QString(name) + ".box");
  list.list = new QComboBox;
  list.list->setObjectName(name);
  for (const Message* entry : entries) list.list->addItem(qtext(*entry));
  list.list->setAccessibleName(spoken(list.box->text()));
  line->addWidget(list.box);
  line->addWidget(list.list);
  line->addStretch();
  // The lambda holds list by reference. build_hook only ever passes the page's own currency_ or
  // language_ members, which live as long as this page and its connections. Unticking disables the
  // list as well as marking a change.
  connect(list.box, &QCheckBox::toggled, this, [this, &list](bool on) {
    list.list->setEnabled(on);
    context().changed();
  });
  connect(list.list, &QComboBox::currentIndexChanged, this, [this] { context().changed(); });
  return w;
}

QWidget* KivoPage::build_hook(int id) {
  switch (id) {
    case kMachineCodeHook: return build_text(code_, m::set_machine_code, "mobile_machine_id");
    case kMachineSerialHook: return build_text(serial_, m::set_serial, "machine_serial");
    case kCurrencyHook:
      return build_list(currency_, m::set_currency, hook_values::kivo_currency_names(), "ui_currency");
    case kLanguageHook:
      return build_list(language_, m::set_language, hook_values::kivo_language_names(), "ui_language");
    default: return nullptr;
  }
}

void KivoPage::show_list(const BoxedList& list, uint8_t value) {
  // When shown_entry yields no entry, the box is unticked and index -1 leaves the list with no
  // current item, disabled.
  const std::optional<unsigned> entry = hook_values::shown_entry(value, static_cast<size_t>(list.list->count()));
  const bool set = entry.has_value();
  list.box->setChecked(set);
  list.list->setCurrentIndex(set ? static_cast<int>(*entry) : -1);
  list.list->setEnabled(set);
}

void KivoPage::show_hook(int id) {
  const CommunicationSettings& c = context().document.communication;
  // The tick and the text both come from show_boxed_text, given the fixed-size field, its capacity
  // and its newer-element flag.
  auto show_text = [](const BoxedText& text, const char16_t* field, size_t capacity, uint16_t flag) {
    const hook_values::BoxedText shown = hook_values::show_boxed_text(field, capacity, flag);
    text.box->setChecked(shown.ticked);
    text.field->setText(from_u16(shown.text));
  };
  switch (id) {
    case kMachineCodeHook:
      show_text(code_, c.mobile_machine_id, std::size(c.mobile_machine_id), c.mobile_machine_id_new);
      break;
    case kMachineSerialHook:
      show_text(serial_, c.machine_serial, std::size(c.machine_serial), c.machine_serial_new);
      break;
    case kCurrencyHook: show_list(currency_, c.ui_currency); break;
    case kLanguageHook: show_list(language_, c.ui_language); break;
    default: break;
  }
}

// The text is stored whether the box is ticked or not; the box says whether it also
// travels in the newer element (where an empty text is written too).
bool KivoPage::store_text(const BoxedText& text, char16_t* field, size_t capacity, uint16_t& flag, size_t most,
                          const Message& too_long, const Message& wrong) {
  const std::u16string typed = to_u16(text.field->text());
  // The length is checked before the characters. For example, six characters in the machine code
  // (most is 5) are refused with machine_code_too_long, and the record stays untouched.
  if (typed.size() > most) return refuse(too_long);
  std::string bytes;
  if (!to_display_charset(typed, bytes)) {
    // On a conversion failure, the field is rewritten with each character that does not convert
    // alone replaced by '?'. The user then sees which ones are refused.
    std::u16string shown;
    for (char16_t c : typed) {
      std::string one;
      shown.push_back(to_display_charset(std::u16string_view(&c, 1), one) ? c : u'?');
    }
    text.field->setText(from_u16(shown));
    return refuse(wrong);
  }
  copy_wide(typed, field, capacity);
  flag = text.box->isChecked() ? 1 : 0;
  return true;
}

bool KivoPage::store_list(const BoxedList& list, uint8_t& field, const Message& not_selected) {
  if (!list.box->isChecked()) {
    // An unticked list stores 0xFF, whatever entry is selected.
    field = 0xFF;
    return true;
  }
  // A ticked list with no current item is refused without an icon. Index -1 is the state show_list
  // leaves when it finds no entry.
  if (list.list->currentIndex() < 0) return refuse(not_selected, {}, BoxIcon::None);
  field = static_cast<uint8_t>(list.list->currentIndex());
  return true;
}

bool KivoPage::store_hook(int id) {
  CommunicationSettings& c = context().document.communication;
  switch (id) {
    case kMachineCodeHook:
      // The limits are 5 characters for the machine code and 20 for the serial. The refusal texts
      // in kivo_page_messages.hpp state the same numbers, so these must change together.
      return store_text(code_, c.mobile_machine_id, std::size(c.mobile_machine_id), c.mobile_machine_id_new, 5,
                        m::machine_code_too_long, m::machine_code_symbols);
    case kMachineSerialHook:
      return store_text(serial_, c.machine_serial, std::size(c.machine_serial), c.machine_serial_new, 20,
                        m::serial_too_long, m::serial_symbols);
    case kCurrencyHook: return store_list(currency_, c.ui_currency, m::currency_not_selected);
    case kLanguageHook: return store_list(language_, c.ui_language, m::language_not_selected);
    // Hooks without a widget of their own have nothing to store and succeed.
    default: return true;
  }
}

}  // namespace mervik
