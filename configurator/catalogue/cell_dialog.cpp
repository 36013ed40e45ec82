#include "configurator/catalogue/cell_dialog.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/config_reader_messages.hpp"
#include "common/display_charset.hpp"
#include "configurator/catalogue/cell_dialog_rows.hpp"
#include "configurator/catalogue/cell_messages.hpp"
#include "configurator/catalogue/cell_number_spin.hpp"
#include "configurator/catalogue/dictionaries.hpp"
#include "configurator/catalogue/form_panel.hpp"
#include "configurator/catalogue/product_picker.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/money_text.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/time_edit.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

namespace m = msg::cell;

namespace {

QString qstring16(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
const char* kPriceFields[4] = {"cash_price", "card1_price", "card2_price", "card3_price"};
const char* kDiscountFields[4] = {"cash_discount", "card1_discount", "card2_discount", "card3_discount"};
constexpr int kSetButton = 2;  // "Don't change", "No", "Set:"

}  // namespace

bool wide_cell_dialog() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->availableGeometry().width() >= 1400;
}

CellDialog::CellDialog(const Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
  setWindowTitle(qtext(setup.change_all ? m::title_change_all : m::title));
  form_ = setup.change_all || setup.number == 0
              ? empty_cell_form()
              : cell_form_of(section_cell(setup.document, setup.section, setup.number));
  opened_ = form_;
  std::copy(std::begin(form_.periods), std::end(form_.periods), periods_.begin());
  choose_period = [this](PeriodSlots& periods, unsigned slot) {
    return edit_period(this, periods, slot, setup_.document.time.time_ranges);
  };

  panel_ = new FormPanel(cell_dialog_rows(!setup.section.hot, setup.wide),
                         {[this](int h) { return build_hook(h); }, [this](int h) { show_hook(h); },
                          [this](int h) { return store_hook(h); }},
                         this);
  panel_->show_values(&form_, {setup_.money_decimals});
  connect(panel_, &FormPanel::changed, this, &CellDialog::update_prices_after);
  if (RowEditor* article = panel_->editor(QStringLiteral("article")))
    connect(article, &RowEditor::changed, this, &CellDialog::fill_name_from_article);
  update_prices_after();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(qtext(msg::shell::button_ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(qtext(msg::shell::button_cancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &CellDialog::press_ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel_);
  layout->addWidget(buttons);
}

QWidget* CellDialog::build_hook(int hook) {
  switch (hook) {
    case kHookCellNumber: {
      if (setup_.change_all) return nullptr;
      auto* row = new QWidget;
      auto* layout = new QHBoxLayout(row);
      layout->setContentsMargins(0, 0, 0, 0);
      auto* label = new QLabel(qtext(m::cell_number));
      cell_number_ = new CellNumberSpin(setup_.section);
      cell_number_->setObjectName(QStringLiteral("cell_number"));
      cell_number_->setAccessibleName(qtext(m::cell_number).remove(':').trimmed());
      cell_number_->set_number(setup_.number ? setup_.number
                                             : cell_numbers(setup_.section).front());
      label->setBuddy(cell_number_);
      layout->addWidget(label);
      layout->addWidget(cell_number_);
      layout->addStretch();
      return row;
    }
    case kHookSelectProduct: {
      select_ = new QPushButton(qtext(m::select));
      select_->setVisible(dictionaries().products.has_value());
      connect(select_, &QPushButton::clicked, this, &CellDialog::pick_product);
      auto* row = new QWidget;
      auto* layout = new QHBoxLayout(row);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addStretch();
      layout->addWidget(select_);
      return row;
    }
    case kHookBestBefore: {
      auto* box = new QGroupBox(qtext(m::best_before));
      auto* layout = new QGridLayout(box);
      layout->setContentsMargins(8, 4, 8, 4);
      auto* group = new QButtonGroup(box);
      const Message* labels[3] = {&msg::shell::dont_change, &msg::shell::choice_disable, &m::set_colon};
      for (int i = 0; i < 3; ++i) {
        best_before_[static_cast<size_t>(i)] = new QRadioButton(qtext(*labels[i]));
        group->addButton(best_before_[static_cast<size_t>(i)], i);
        layout->addWidget(best_before_[static_cast<size_t>(i)], i, 0);
      }
      date_ = new QDateEdit;
      date_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
      date_->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
      date_->setCalendarPopup(true);
      date_->setAccessibleName(qtext(m::best_before));
      time_ = new TimeEdit;
      time_->setAccessibleName(qtext(m::best_before));
      auto* when = new QHBoxLayout;
      when->addWidget(date_);
      when->addWidget(time_);
      layout->addLayout(when, 2, 1);
      auto enable = [this] {
        date_->setEnabled(best_before_[2]->isChecked());
        time_->setEnabled(best_before_[2]->isChecked());
      };
      connect(group, &QButtonGroup::idToggled, this, enable);
      return box;
    }
    case kHookIconNames: {
      if (!dictionaries().icons) return nullptr;
      icon_names_ = new QComboBox;
      icon_names_->setAccessibleName(qtext(m::icon));
      icon_names_->addItem(QString(), 0);
      for (const IconEntry& icon : *dictionaries().icons)
        icon_names_->addItem(qstring16(icon.name) + QStringLiteral(" (%1)").arg(icon.id), icon.id);
      connect(icon_names_, &QComboBox::activated, this, [this](int index) {
        const int id = icon_names_->itemData(index).toInt();
        RowEditor* icon = panel_->editor(QStringLiteral("icon"));
        if (id <= 0 || !icon) return;
        form::EditorState s = icon->state();
        s.choice = kSetButton;
        s.texts[0] = utf8_to_utf16(std::to_string(id));
        icon->set_state(s);
      });
      return icon_names_;
    }
    case kHookPeriods0:
    case kHookPeriods1:
    case kHookPeriods2:
    case kHookPeriods3: {
      const auto k = static_cast<unsigned>(hook - kHookPeriods0);
      auto* w = new QWidget;
      auto* grid = new QGridLayout(w);
      grid->setContentsMargins(0, 0, 0, 0);
      grid->setHorizontalSpacing(4);
      grid->setVerticalSpacing(2);
      for (unsigned kind = 0; kind < 2; ++kind) {
        const unsigned slot = 2 * k + kind;
        auto* label = new QLabel(qtext(kind == 0 ? m::discounts : m::blockings));
        period_texts_[slot] = new QLineEdit;
        period_texts_[slot]->setReadOnly(true);
        period_texts_[slot]->setMinimumWidth(180);
        label->setBuddy(period_texts_[slot]);
        period_texts_[slot]->setAccessibleName(label->text());
        period_buttons_[slot] = new QPushButton(qtext(m::choose_period));
        period_buttons_[slot]->setAccessibleName(label->text());
        period_buttons_[slot]->setFixedWidth(32);
        clear_buttons_[slot] = new QPushButton(qtext(m::clear_period));
        clear_buttons_[slot]->setAccessibleName(label->text() + QStringLiteral(": C"));
        clear_buttons_[slot]->setFixedWidth(32);
        connect(period_buttons_[slot], &QPushButton::clicked, this, [this, slot] {
          if (choose_period && choose_period(periods_, slot)) show_periods();
        });
        connect(clear_buttons_[slot], &QPushButton::clicked, this, [this, slot] {
          periods_[slot] = {};
          show_periods();
        });
        grid->addWidget(label, static_cast<int>(2 * kind), 0, 1, 3);
        grid->addWidget(period_texts_[slot], static_cast<int>(2 * kind + 1), 0);
        grid->addWidget(period_buttons_[slot], static_cast<int>(2 * kind + 1), 1);
        grid->addWidget(clear_buttons_[slot], static_cast<int>(2 * kind + 1), 2);
      }
      auto* after = new QLabel(qtext(m::price_after));
      price_after_[k] = new QLabel;
      price_after_[k]->setAccessibleName(after->text());
      grid->addWidget(after, 4, 0);
      grid->addWidget(price_after_[k], 4, 1, 1, 2);
      return w;
    }
    default: return nullptr;
  }
}

void CellDialog::show_hook(int hook) {
  switch (hook) {
    case kHookBestBefore: {
      const int choice = form_.end_choice == kEndDateDisable ? 1 : form_.end_choice == kEndDateSet ? 2 : 0;
      best_before_[static_cast<size_t>(choice)]->setChecked(true);
      date_->setEnabled(choice == 2);
      time_->setEnabled(choice == 2);
      if (choice == 2 && valid_best_before(form_.end_date, form_.end_time)) {
        date_->setDate(QDate(2000 + static_cast<int>(form_.end_date / 10000), static_cast<int>(form_.end_date / 100 % 100),
                             static_cast<int>(form_.end_date % 100)));
        time_->set_hhmmss(form_.end_time);
      } else {
        date_->setDate(QDate::currentDate());
      }
      break;
    }
    case kHookIconNames:
      if (icon_names_) {
        const int at = form_.icon <= 0xFFFF ? icon_names_->findData(static_cast<int>(form_.icon)) : -1;
        icon_names_->setCurrentIndex(at > 0 ? at : 0);
      }
      break;
    case kHookPeriods0: show_periods(); break;
    default: break;
  }
}

bool CellDialog::store_hook(int hook) {
  switch (hook) {
    case kHookCellNumber:
      if (!setup_.change_all && !cell_number_->number()) {
        show_error(m::incorrect_cell);
        cell_number_->setFocus();
        return false;
      }
      return true;
    case kHookBestBefore:
      if (best_before_[0]->isChecked()) {
        form_.end_choice = kFormDontChange8;
      } else if (best_before_[1]->isChecked()) {
        form_.end_choice = kEndDateDisable;
        form_.end_date = form_.end_time = 0;
      } else {
        const QDate d = date_->date();
        const uint32_t date = static_cast<uint32_t>((d.year() % 100) * 10000 + d.month() * 100 + d.day());
        if (!d.isValid() || d.year() < 2000 || d.year() > 2099 || !valid_best_before(date, time_->hhmmss())) {
          show_error(m::incorrect_best_before);
          return false;
        }
        form_.end_choice = kEndDateSet;
        form_.end_date = date;
        form_.end_time = time_->hhmmss();
      }
      return true;
    case kHookIconCheck:
      if (form_.icon >= 1 && form_.icon <= 0xFFFF && dictionaries().icons &&
          !find_icon(*dictionaries().icons, static_cast<uint16_t>(form_.icon)))
        return ask(m::icon_missing);
      return true;
    case kHookArticleCheck:
      if (form_.article >= 1 && form_.article <= 0xFFFF && dictionaries().products) {
        const auto id = static_cast<uint16_t>(form_.article);
        if (!find_product(*dictionaries().products, id).entry) return ask(m::product_missing);
        if (!product_displayed(*dictionaries().products, id)) return ask(m::product_not_on_screen);
      }
      return true;
    case kHookPeriods0:
      std::copy(periods_.begin(), periods_.end(), std::begin(form_.periods));
      return true;
    default: return true;
  }
}

void CellDialog::show_periods() {
  for (unsigned slot = 0; slot < 8; ++slot)
    if (period_texts_[slot])
      period_texts_[slot]->setText(QString::fromStdString(
          describe_period(periods_[slot], setup_.document.time.time_ranges, ui_language().language_index)));
}

void CellDialog::update_prices_after() {
  for (unsigned k = 0; k < 4; ++k) {
    if (!price_after_[k]) continue;
    RowEditor* price = panel_->editor(QString::fromLatin1(kPriceFields[k]));
    RowEditor* discount = panel_->editor(QString::fromLatin1(kDiscountFields[k]));
    QString shown;
    if (price && price->state().checked) {
      MoneyResult p = parse_money(utf16_to_utf8(price->state().texts[0]), setup_.money_decimals);
      if (p.ok()) {
        uint32_t after = p.value;
        if (discount && discount->state().checked) {
          const QString percent = qstring16(discount->state().texts[0]);
          bool ok = false;
          const int d = percent.trimmed().toInt(&ok);
          if (ok && d >= 0 && d <= 200) after = price_after_discount(p.value, static_cast<unsigned>(d));
        }
        shown = QString::fromStdString(format_money(after, setup_.money_decimals));
      }
    }
    price_after_[k]->setText(shown);
  }
}

// While "Article ID" is on "Set:", a number the product dictionary knows names the cell.
void CellDialog::fill_name_from_article() {
  RowEditor* article = panel_->editor(QStringLiteral("article"));
  RowEditor* name = panel_->editor(QStringLiteral("name"));
  if (!article || !name || !dictionaries().products) return;
  const form::EditorState s = article->state();
  if (s.choice != kSetButton) return;
  std::optional<int64_t> id = form::parse_number(s.texts[0]);
  if (!id || *id < 1 || *id > 65535) return;
  const ProductEntry* entry = find_product(*dictionaries().products, static_cast<uint16_t>(*id)).entry;
  form::EditorState n = name->state();
  n.checked = entry != nullptr;
  n.texts[0] = entry ? entry->name.substr(0, 20) : std::u16string();
  name->set_state(n);
}

void CellDialog::pick_product() {
  RowEditor* article = panel_->editor(QStringLiteral("article"));
  const form::EditorState s = article->state();
  std::optional<int64_t> current = s.choice == kSetButton ? form::parse_number(s.texts[0]) : std::nullopt;
  std::optional<ProductEntry> chosen = mervik::pick_product(
      dictionaries().products ? &*dictionaries().products : nullptr,
      current && *current >= 1 && *current <= 65535 ? static_cast<uint16_t>(*current) : 0, this);
  if (!chosen) return;
  form::EditorState a = s;
  a.choice = kSetButton;
  a.texts[0] = utf8_to_utf16(std::to_string(chosen->id));
  article->set_state(a);
  fill_name_from_article();
}

void CellDialog::show_error(const Message& text, std::initializer_list<MessageArg> args) {
  setup_.dialogs.inform(this, qtext(msg::shell::caption_error), qtext(text, args), BoxIcon::Error);
}

bool CellDialog::ask(const Message& text, std::initializer_list<MessageArg> args) {
  return setup_.dialogs.ask_yes_no(this, qtext(msg::caption_warning), qtext(text, args), BoxIcon::Warning);
}

void CellDialog::press_ok() {
  form_ = opened_;
  auto refuse = [this](const form::Refusal& r) {
    if (r.name)
      show_error(*r.message, {MessageArg(std::string(message_text(*r.name, ui_language().language_index)))});
    else
      show_error(*r.message);
  };
  if (!panel_->store_values(&form_, {setup_.money_decimals}, refuse)) return;

  SettingsRecord& doc = setup_.document;
  const PlanogramSection s = setup_.section;
  if (setup_.change_all) {
    for (unsigned n : cell_numbers(s)) {
      ProductCell& cell = section_cell(doc, s, n);
      if (cell.present != kCellAbsent) overlay_cell_form(form_, cell);
    }
    stored_ = 1;
    accept();
    return;
  }

  const unsigned target = *cell_number_->number();
  const unsigned opened = setup_.number;
  ProductCell edited = cell_of_form(form_);
  const ProductCell& target_cell = section_cell(doc, s, target);
  const bool moving = opened != 0 && target != opened;
  const bool onto_present = target_cell.present != kCellAbsent && (opened == 0 || moving);
  if (onto_present) {
    const unsigned shown_target = cell_number_for_hex_message(s, target);
    bool yes;
    if (opened == 0)
      yes = s.hot ? ask(m::overwrite_new, {MessageArg(target)}) : ask(m::overwrite_new_hex, {MessageArg(target)});
    else if (s.hot)
      yes = ask(m::exchange_coffee, {MessageArg(target), MessageArg(opened), MessageArg(target)});
    else
      yes = ask(m::exchange_snack, {MessageArg(shown_target), MessageArg(opened), MessageArg(shown_target)});
    if (!yes) return;
  }
  // The lift belongs to the physical cell: a product stored into another cell takes
  // that cell's lift values; lift values typed here for it would be lost.
  if (!s.hot && (moving || onto_present)) {
    const ProductCell opened_cell = cell_of_form(opened_);
    const bool differ_from_target =
        edited.lift_position != target_cell.lift_position || edited.lift_disabled != target_cell.lift_disabled;
    const bool typed =
        edited.lift_position != opened_cell.lift_position || edited.lift_disabled != opened_cell.lift_disabled;
    if (differ_from_target && typed && !ask(m::lift_lost)) return;
    edited.lift_position = target_cell.lift_position;
    edited.lift_disabled = target_cell.lift_disabled;
  }
  if (moving) {
    ProductCell& original = section_cell(doc, s, opened);
    ProductCell moved_back = target_cell;
    if (moved_back.present == kCellAbsent) moved_back = ProductCell{};
    moved_back.lift_position = original.lift_position;
    moved_back.lift_disabled = original.lift_disabled;
    original = moved_back;
  }
  section_cell(doc, s, target) = edited;
  stored_ = target;
  accept();
}

}  // namespace mervik
