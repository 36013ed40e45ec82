/*
 * Builds the printer page on RowPage, with hand-made widgets for the hook rows: printer type, baud
 * rate, cashier and admin passwords, access code and terminal tax. show_hook copies the document's
 * communication settings and the token cell's tax into those widgets with showing_ set, so signals
 * fired while filling do not count as edits. store_hook checks the typed values and writes them
 * back, refusing a row with a message when a length or digit check fails. Changing the type
 * refills the baud list for that type and switches the admin field between an eight-digit password
 * and a five-digit sale point number.
 */
#include "configurator/pages/printer_page.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/widgets/qt_text.hpp"
#include "configurator/pages/printer_page_codes.hpp"
#include "configurator/pages/printer_page_messages.hpp"
#include "configurator/pages/printer_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::printer_page;
using printer::DigitPairs;

namespace {

// Shown in a disabled field for a password the document leaves unchanged: the
// printers' factory values.
constexpr const char* kCashierFactory = "00000001";
// The sale point default has five digits, the length the admin field takes in sale-point mode.
constexpr const char* kAdminFactory = "00000030";
constexpr const char* kSalePointFactory = "00001";

}  // namespace

PrinterPage::PrinterPage(PageContext& context) : RowPage(kPrinterPage, context, printer_page_form()) { build(); }

QWidget* PrinterPage::build_hook(int id) {
  // Any other id, kPrinterTypeSelectedHook included, gets no widget; that hook only runs a check
  // in store_hook.
  switch (id) {
    case kPrinterTypeHook: return build_type();
    case kBaudRateHook: {
      auto* w = new QWidget;
      auto* line = new QHBoxLayout(w);
      line->setContentsMargins(0, 0, 0, 0);
      auto* label = new QLabel(qtext(m::baud_rate));
      baud_list_ = new QComboBox;
      baud_list_->setObjectName("printer_baud_rate");
      baud_list_->setAccessibleName(spoken(label->text()));
      label->setBuddy(baud_list_);
      line->addWidget(label);
      line->addWidget(baud_list_);
      line->addStretch();
      // fill_baud_list clears and refills the list, which fires this signal; showing_ keeps that
      // from reporting a change.
      connect(baud_list_, &QComboBox::currentIndexChanged, this, [this] {
        if (!showing_) context().changed();
      });
      return w;
    }
    case kCashierPasswordHook:
    case kAdminPasswordHook: return build_passwords(id);
    case kAccessCodeHook: return build_access_code();
    case kTerminalTaxHook: {
      auto* w = new QWidget;
      auto* line = new QHBoxLayout(w);
      line->setContentsMargins(0, 0, 0, 0);
      auto* label = new QLabel(qtext(m::terminal_tax));
      terminal_tax_ = new QComboBox;
      terminal_tax_->setObjectName("token_tax");
      // The list position is the stored tax: show_hook and store_hook treat positions 1 to 6 as a
      // tax and position 0 as none.
      for (const Message* tax : printer::terminal_tax_names())
        terminal_tax_->addItem(qtext(*tax));
      terminal_tax_->setAccessibleName(spoken(label->text()));
      label->setBuddy(terminal_tax_);
      line->addWidget(label);
      line->addWidget(terminal_tax_);
      line->addStretch();
      connect(terminal_tax_, &QComboBox::currentIndexChanged, this, [this] { context().changed(); });
      return w;
    }
    default: return nullptr;
  }
}

QWidget* PrinterPage::build_type() {
  auto* w = new QWidget;
  auto* line = new QHBoxLayout(w);
  line->setContentsMargins(0, 0, 0, 0);
  type_box_ = new QCheckBox(qtext(m::set_printer_type));
  type_box_->setObjectName("printer_type.box");
  type_list_ = new QComboBox;
  type_list_->setObjectName("printer_type");
  for (const Message* type : printer::printer_type_names()) type_list_->addItem(qtext(*type));
  type_list_->setAccessibleName(spoken(type_box_->text()));
  line->addWidget(type_box_);
  line->addWidget(type_list_);
  line->addStretch();
  connect(type_box_, &QCheckBox::toggled, this, [this](bool on) {
    type_list_->setEnabled(on);
    context().changed();
  });
  // A new type refills the baud list and may switch the admin field, in type_changed.
  connect(type_list_, &QComboBox::currentIndexChanged, this, &PrinterPage::type_changed);
  return w;
}

QWidget* PrinterPage::build_passwords(int id) {
  auto* w = new QWidget;
  auto* line = new QHBoxLayout(w);
  line->setContentsMargins(0, 0, 0, 0);
  // One builder serves both password hooks; the conditional assignments below put the widgets into
  // the cashier or admin members.
  const bool cashier = id == kCashierPasswordHook;
  auto* box = new QCheckBox(qtext(cashier ? m::set_cashier_password : m::set_admin_password));
  auto* field = new QLineEdit;
  field->setObjectName(cashier ? "cashier_password" : "admin_password");
  box->setObjectName(field->objectName() + ".box");
  field->setMaxLength(8);
  field->setAccessibleName(spoken(box->text()));
  // Eight characters at most, with room for nine zeros so the text fits.
  field->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
  line->addWidget(box);
  line->addWidget(field);
  line->addStretch();
  connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
    field->setEnabled(on);
    context().changed();
  });
  connect(field, &QLineEdit::textEdited, this, [this] { context().changed(); });
  (cashier ? cashier_box_ : admin_box_) = box;
  (cashier ? cashier_ : admin_) = field;
  return w;
}

QWidget* PrinterPage::build_access_code() {
  auto* group = new QGroupBox(qtext(m::access_code));
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setVerticalSpacing(0);
  // The button group is parented to the group box; ids 0, 1 and 2 match access_buttons_ and the
  // checks in store_hook.
  auto* buttons = new QButtonGroup(group);
  const Message* labels[3] = {&msg::shell::dont_change, &m::not_used, &m::set_colon};
  const char* names[3] = {"printer_access_code.dont_change", "printer_access_code.not_used", "printer_access_code.set"};
  for (int i = 0; i < 3; ++i) {
    access_buttons_[i] = new QRadioButton(qtext(*labels[i]));
    access_buttons_[i]->setObjectName(names[i]);
    buttons->addButton(access_buttons_[i], i);
    grid->addWidget(access_buttons_[i], i, 0, Qt::AlignLeft);
    // Both the button turned off and the one turned on fire; only the one turned on reports a
    // change, so a switch counts once, while both recompute whether the field is enabled.
    connect(access_buttons_[i], &QRadioButton::toggled, this, [this](bool on) {
      access_->setEnabled(access_buttons_[2]->isChecked());
      if (on) context().changed();
    });
  }
  access_ = new QLineEdit;
  access_->setObjectName("printer_access_code");
  access_->setMaxLength(4);
  access_->setAccessibleName(group->title());
  access_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")));
  grid->addWidget(access_, 2, 1, Qt::AlignLeft);
  grid->setColumnStretch(2, 1);
  connect(access_, &QLineEdit::textEdited, this, [this] { context().changed(); });
  return group;
}

uint8_t PrinterPage::shown_type() const {
  // currentIndex is -1 for an empty or unselected list; that is shown as type 0.
  return static_cast<uint8_t>(std::max(0, type_list_->currentIndex()));
}

// The baud list of the shown type, with the entry of `code` (or its nearest) selected.
void PrinterPage::fill_baud_list(uint8_t code) {
  // Saves and restores showing_ rather than clearing it, so a call from show_hook leaves the flag
  // set for the rest of show_hook.
  const bool was_showing = showing_;
  showing_ = true;
  const uint8_t type = shown_type();
  baud_list_->clear();
  for (uint8_t c : printer::baud_codes(type))
    baud_list_->addItem(qtext(m::baud, {MessageArg(printer::baud_rate(type, c))}), c);
  baud_list_->addItem(qtext(msg::shell::list_dont_change), printer::kBaudDontChange);
  // shown_baud maps the code to an entry of this type's list; if findData finds none, the index
  // becomes -1 and store_hook refuses with baud_not_selected.
  baud_list_->setCurrentIndex(baud_list_->findData(printer::shown_baud(type, code)));
  showing_ = was_showing;
}

void PrinterPage::show_admin_as(bool datecs) {
  // Returns at once when the mode already matches, so the digits are rewritten only on a real
  // switch.
  if (datecs == admin_is_sale_point_) return;
  const QString typed = admin_->text();
  admin_is_sale_point_ = datecs;
  admin_box_->setText(qtext(datecs ? m::set_sale_point : m::set_admin_password));
  admin_->setAccessibleName(spoken(admin_box_->text()));
  admin_->setMaxLength(datecs ? 5 : 8);
  // The digits carry over: the sale point number is the password's first five.
  admin_->setText(datecs ? typed.left(5) : typed.size() == 5 ? typed + "030" : typed);
}

void PrinterPage::type_changed() {
  if (showing_) return;
  // Read before the refill clears the list; with no current entry the data is invalid and the
  // don't-change code is requested.
  const QVariant code = baud_list_->currentData();
  fill_baud_list(code.isValid() ? static_cast<uint8_t>(code.toUInt()) : printer::kBaudDontChange);
  show_admin_as(shown_type() == printer::kDatecs);
  context().changed();
}

void PrinterPage::show_hook(int id) {
  CommunicationSettings& c = context().document.communication;
  showing_ = true;
  switch (id) {
    case kPrinterTypeHook: {
      // Only type codes up to kStarRys count as set; any higher code shows the box unchecked, with
      // the list on the entry shown_printer_type picks.
      const bool set = c.printer_type <= printer::kStarRys;
      type_box_->setChecked(set);
      type_list_->setCurrentIndex(printer::shown_printer_type(c.printer_type));
      type_list_->setEnabled(set);
      break;
    }
    case kBaudRateHook: fill_baud_list(c.printer_baud_rate); break;
    case kCashierPasswordHook: {
      const bool set = printer::password_given(c.cashier_password);
      cashier_box_->setChecked(set);
      cashier_->setText(set ? QString::fromStdString(printer::password_text(printer::pairs_of(c.cashier_password)))
                            : kCashierFactory);
      cashier_->setEnabled(set);
      break;
    }
    case kAdminPasswordHook: {
      const bool set = printer::password_given(c.admin_password);
      // Reads the type list, so it matches the document only once the type hook has been shown.
      const bool datecs = shown_type() == printer::kDatecs;
      admin_is_sale_point_ = !datecs;  // so show_admin_as sets label and length
      show_admin_as(datecs);
      admin_box_->setChecked(set);
      if (set)
        admin_->setText(QString::fromStdString(datecs ? printer::sale_point_text(printer::pairs_of(c.admin_password))
                                                      : printer::password_text(printer::pairs_of(c.admin_password))));
      else
        admin_->setText(datecs ? kSalePointFactory : kAdminFactory);
      admin_->setEnabled(set);
      break;
    }
    case kAccessCodeHook: {
      const std::optional<std::string> digits = printer::access_code_text(c.printer_access_code);
      const int checked = static_cast<int>(printer::access_choice(c.printer_access_code));
      // access_choice gives the index of the radio button to check in access_buttons_.
      access_buttons_[checked]->setChecked(true);
      access_->setText(digits ? QString::fromStdString(*digits) : QStringLiteral("0000"));
      access_->setEnabled(checked == 2);
      break;
    }
    case kTerminalTaxHook: {
      const uint8_t tax = context().document.products.token_cell.tax;
      // A stored tax outside 1 to 6 shows position 0.
      terminal_tax_->setCurrentIndex(tax >= 1 && tax <= 6 ? tax : 0);
      break;
    }
    default: break;
  }
  showing_ = false;
}

bool PrinterPage::store_hook(int id) {
  CommunicationSettings& c = context().document.communication;
  // Refuses with only the message and no icon; its result becomes store_hook's result.
  auto refuse_plain = [this](const Message& text) { return refuse(text, {}, BoxIcon::None); };
  switch (id) {
    case kPrinterTypeSelectedHook:
      // Passes whenever the list has a selection.
      return type_list_->currentIndex() >= 0 || refuse_plain(m::type_not_selected);
    case kTerminalTaxHook: {
      ProductCell& token = context().document.products.token_cell;
      const int position = terminal_tax_->currentIndex();
      if (position >= 1 && position <= 6) {
        token.tax = static_cast<uint8_t>(position);
        // Choosing a tax also marks the token cell present; position 0 stores tax 0 and leaves the
        // present flag as it was.
        token.present = kCellPresent;
      } else {
        token.tax = 0;
      }
      return true;
    }
    case kCashierPasswordHook: {
      if (!cashier_box_->isChecked()) {
        // An unchecked box writes 0xFF to the first byte only; the rest of the password is left as
        // it was.
        c.cashier_password[0] = 0xFF;
        return true;
      }
      const std::u16string typed = to_u16(cashier_->text());
      // The length check comes first, so seven digits get the length message, not the digits one.
      if (typed.size() != 8) return refuse_plain(m::cashier_length);
      std::optional<DigitPairs> pairs = printer::password_pairs(typed);
      if (!pairs) return refuse_plain(m::cashier_digits);
      std::copy(pairs->begin(), pairs->end(), c.cashier_password);
      return true;
    }
    case kAdminPasswordHook: {
      if (!admin_box_->isChecked()) {
        c.admin_password[0] = 0xFF;
        return true;
      }
      const std::u16string typed = to_u16(admin_->text());
      std::optional<DigitPairs> pairs;
      // The mode follows the type in the list, even when the type box is unchecked.
      if (shown_type() == printer::kDatecs) {
        if (typed.size() != 5) return refuse_plain(m::sale_point_length);
        pairs = printer::sale_point_pairs(typed);
        if (!pairs) return refuse_plain(m::sale_point_digits);
      } else {
        if (typed.size() != 8) return refuse_plain(m::admin_length);
        pairs = printer::password_pairs(typed);
        if (!pairs) return refuse_plain(m::admin_digits);
      }
      std::copy(pairs->begin(), pairs->end(), c.admin_password);
      return true;
    }
    case kAccessCodeHook: {
      // With no button checked, the stored code is left as it was and the row passes.
      if (access_buttons_[0]->isChecked()) {
        c.printer_access_code = 0xFFFFFFFF;
      } else if (access_buttons_[1]->isChecked()) {
        c.printer_access_code = kPrinterCodeNotUsed;
      } else if (access_buttons_[2]->isChecked()) {
        const std::u16string typed = to_u16(access_->text());
        if (typed.size() != 4) return refuse_plain(m::access_code_length);
        std::optional<uint32_t> bcd = printer::access_code_bcd(typed);
        if (!bcd) return refuse_plain(m::access_code_digits);
        c.printer_access_code = *bcd;
      }
      return true;
    }
    case kBaudRateHook: {
      if (baud_list_->currentIndex() < 0) return refuse_plain(m::baud_not_selected);
      const auto code = static_cast<uint8_t>(baud_list_->currentData().toUInt());
      // The list's don't-change entry carries kBaudDontChange; the record stores 0xFF for it.
      c.printer_baud_rate = code == printer::kBaudDontChange ? 0xFF : code;
      return true;
    }
    case kPrinterTypeHook:
      // Unchecked stores 0xFF; checked stores the list position as the type code.
      c.printer_type = type_box_->isChecked() ? shown_type() : 0xFF;
      return true;
    default: return true;
  }
}

}  // namespace mervik
