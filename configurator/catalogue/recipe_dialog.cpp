/*
 * Edits one hot-drink recipe of a section: the selection number, the sugar and stirrer choices,
 * and up to four ingredient steps of eight numeric fields each. The constructor builds the widgets
 * and loads either the opened recipe or a blank one for selection 1 through show_input.
 * update_steps enables fields by ingredient type, and show_name shows the product name of the
 * chosen selection. press_ok reads the widgets back, validates through build_recipe, asks before
 * overwriting or exchanging, and writes straight into the document's recipe array.
 */
#include "configurator/catalogue/recipe_dialog.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/config_reader_messages.hpp"
#include "configurator/catalogue/recipe_messages.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/number_spin.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

namespace m = msg::recipe_dialog;

namespace {

// Converts with an explicit length, so the conversion does not rely on a terminating NUL.
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Used for accessible names: "Name:" becomes "Name".
QString spoken(QString label) { return label.remove(':').trimmed(); }

struct FieldSpec {
  const Message* label;
  const Message* unit;
  int min, max;
};
// The order must match the field indices (kPowderSpeed, kWhipping, kPowderDelay, kWhipStart) and
// the value arrays in show_input and read_input. Whip start and stop are signed offsets from -128
// to 127, and powder speed runs 1..10.
constexpr FieldSpec kFieldSpecs[RecipeDialog::kFields] = {
    {&m::water_quantity, &m::ml, 0, 255},        {&m::delay, &m::tenth_sec, 0, 255},
    {&m::quantity, nullptr, 0, 255},             {&m::powder_speed, &m::ten_percent, 1, 10},
    {&m::whipping, &m::ten_percent, 0, 10},      {&m::powder_delay, &m::tenth_sec, 0, 255},
    {&m::whip_start, &m::tenth_sec, -128, 127},  {&m::whip_stop, &m::tenth_sec, -128, 127}};

// An empty or invalid spin gives nothing rather than 0.
std::optional<int64_t> number_of(const NumberSpin* spin) {
  std::optional<qint64> n = spin->number();
  return n ? std::optional<int64_t>(*n) : std::nullopt;
}

}  // namespace

RecipeDialog::RecipeDialog(const Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
  const uint8_t lang = ui_language().language_index;
  // setup.drink 0 means a new recipe.
  setWindowTitle(qtext(setup.drink ? m::title : m::title_new));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* selection_label = new QLabel(qtext(m::selection));
  selection_ = new NumberSpin;
  // 1..32 matches the section's 32 recipes and cells, which are indexed by number minus 1.
  selection_->set_range(1, 32);
  selection_->setAccessibleName(spoken(selection_label->text()));
  selection_label->setBuddy(selection_);
  auto* name_label = new QLabel(qtext(m::name));
  name_ = new QLineEdit;
  name_->setReadOnly(true);
  name_label->setBuddy(name_);
  name_->setAccessibleName(spoken(name_label->text()));
  top->addWidget(selection_label);
  top->addWidget(selection_);
  top->addWidget(name_label);
  top->addWidget(name_, 1);
  layout->addLayout(top);
  // The name field follows every edit of the selection number.
  connect(selection_, &NumberSpin::edited, this, &RecipeDialog::show_name);

  auto* options = new QHBoxLayout;
  auto* sugar = new QGroupBox(qtext(m::sugar));
  auto* sugar_grid = new QGridLayout(sugar);
  const Message* sugar_labels[4] = {&msg::shell::dont_change, &m::by_user, &m::fixed, &m::fixed_by_user};
  auto* sugar_group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    sugar_[static_cast<size_t>(i)] = new QRadioButton(qtext(*sugar_labels[i]));
    sugar_group->addButton(sugar_[static_cast<size_t>(i)], i);
    // "Don't change" and "By user" span the row, so that the level stands right beside
    // "Fixed:" and "Fixed / by user:", the two choices it belongs to.
    sugar_grid->addWidget(sugar_[static_cast<size_t>(i)], i, 0, 1, i < 2 ? 3 : 1);
  }
  sugar_level_ = new NumberSpin;
  sugar_level_->set_range(0, 6);
  sugar_level_->setMaximumWidth(80);
  sugar_level_->setAccessibleName(qtext(m::sugar));
  // The level spans rows 2 and 3, beside "Fixed" and "Fixed / by user".
  sugar_grid->addWidget(sugar_level_, 2, 1, 2, 1);
  sugar_grid->setColumnStretch(2, 1);
  // The level is enabled only for the two fixed choices, the same rule show_input applies.
  connect(sugar_group, &QButtonGroup::idToggled, this,
          [this] { sugar_level_->setEnabled(sugar_[2]->isChecked() || sugar_[3]->isChecked()); });
  auto* stirrer = new QGroupBox(qtext(m::stirrer));
  auto* stirrer_box = new QVBoxLayout(stirrer);
  const Message* stirrer_labels[3] = {&msg::shell::dont_change, &m::with_sugar_only, &m::always};
  auto* stirrer_group = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    stirrer_[static_cast<size_t>(i)] = new QRadioButton(qtext(*stirrer_labels[i]));
    stirrer_group->addButton(stirrer_[static_cast<size_t>(i)], i);
    stirrer_box->addWidget(stirrer_[static_cast<size_t>(i)]);
  }
  options->addWidget(sugar);
  options->addWidget(stirrer);
  layout->addLayout(options);

  auto* recipe = new QGroupBox(qtext(m::recipe));
  auto* recipe_layout = new QVBoxLayout(recipe);
  recipe_dont_change_ = new QCheckBox(qtext(msg::shell::dont_change));
  recipe_layout->addWidget(recipe_dont_change_);
  // "Don't change" disables every step box, so toggling it re-evaluates them.
  connect(recipe_dont_change_, &QCheckBox::toggled, this, &RecipeDialog::update_steps);
  // Two rows of two ingredients: four side by side make the dialog wider than the
  // main window in the languages with long labels.
  auto* step_grid = new QGridLayout;
  for (unsigned k = 0; k < 4; ++k) {
    Step& s = steps_[k];
    // Ingredients are numbered from 1 for display.
    s.box = new QGroupBox(qtext(m::ingredient, {MessageArg(k + 1)}));
    auto* grid = new QGridLayout(s.box);
    grid->setVerticalSpacing(2);
    s.type = new QComboBox;
    // The combo index equals the entry index, which read_input stores back as the step's entry.
    for (unsigned e = 0; e < kIngredientEntries; ++e) s.type->addItem(qs(ingredient_entry_text(e, setup.names, lang)));
    s.type->setAccessibleName(s.box->title());
    grid->addWidget(s.type, 0, 0, 1, 3);
    for (int f = 0; f < kFields; ++f) {
      const FieldSpec& spec = kFieldSpecs[f];
      s.labels[static_cast<size_t>(f)] = new QLabel(qtext(*spec.label));
      s.fields[static_cast<size_t>(f)] = new NumberSpin;
      s.fields[static_cast<size_t>(f)]->set_range(spec.min, spec.max);
      s.fields[static_cast<size_t>(f)]->setMinimumWidth(60);
      s.labels[static_cast<size_t>(f)]->setBuddy(s.fields[static_cast<size_t>(f)]);
      grid->addWidget(s.labels[static_cast<size_t>(f)], f + 1, 0);
      grid->addWidget(s.fields[static_cast<size_t>(f)], f + 1, 1);
      s.units[static_cast<size_t>(f)] = new QLabel(spec.unit ? qtext(*spec.unit) : QString());
      grid->addWidget(s.units[static_cast<size_t>(f)], f + 1, 2);
    }
    connect(s.type, &QComboBox::currentIndexChanged, this, &RecipeDialog::update_steps);
    // k / 2 and k % 2 put steps 1 and 2 in the top row and steps 3 and 4 below them.
    step_grid->addWidget(s.box, static_cast<int>(k / 2), static_cast<int>(k % 2));
  }
  recipe_layout->addLayout(step_grid);
  layout->addWidget(recipe);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(qtext(msg::shell::button_ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(qtext(msg::shell::button_cancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &RecipeDialog::press_ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // A new recipe starts as selection 1 with the defaults of RecipeInput.
  const unsigned drink = setup.drink ? setup.drink : 1;
  // An existing recipe is converted from the section's array slot drink - 1 into editable input.
  show_input(setup.drink ? recipe_input_of(setup.document.hot.recipes[setup.hot_section][drink - 1], drink)
                         : RecipeInput{drink});
}

void RecipeDialog::show_input(const RecipeInput& in) {
  selection_->set_number(in.drink.value_or(1));
  // The enum value indexes the radio buttons in their build order (don't change, by user, fixed,
  // fixed by user); the stirrer buttons follow the same rule.
  sugar_[static_cast<size_t>(in.sugar)]->setChecked(true);
  sugar_level_->set_number(in.sugar_level.value_or(0));
  sugar_level_->setEnabled(in.sugar == SugarChoice::Fixed || in.sugar == SugarChoice::FixedByUser);
  stirrer_[static_cast<size_t>(in.stirrer)]->setChecked(true);
  recipe_dont_change_->setChecked(in.recipe_dont_change);
  for (unsigned k = 0; k < 4; ++k) {
    const StepInput& s = in.steps[k];
    steps_[k].type->setCurrentIndex(static_cast<int>(s.entry));
    const std::optional<int64_t> values[kFields] = {s.water,    s.delay,        s.quantity,   s.powder_speed,
                                                    s.whipping, s.powder_delay, s.whip_start, s.whip_stop};
    for (int f = 0; f < kFields; ++f) {
      // A missing powder speed shows 10, since its range 1..10 excludes 0; every other field shows
      // 0.
      const int64_t fallback = f == kPowderSpeed ? 10 : 0;
      steps_[k].fields[static_cast<size_t>(f)]->set_number(values[f].value_or(fallback));
    }
  }
  // Both run after all values are set, so the name and the enabled fields match the loaded recipe.
  show_name();
  update_steps();
}

RecipeInput RecipeDialog::read_input() const {
  RecipeInput in;
  in.drink = number_of(selection_);
  for (int i = 0; i < 4; ++i)
    if (sugar_[static_cast<size_t>(i)]->isChecked()) in.sugar = static_cast<SugarChoice>(i);
  in.sugar_level = number_of(sugar_level_);
  for (int i = 0; i < 3; ++i)
    if (stirrer_[static_cast<size_t>(i)]->isChecked()) in.stirrer = static_cast<StirrerChoice>(i);
  in.recipe_dont_change = recipe_dont_change_->isChecked();
  for (unsigned k = 0; k < 4; ++k) {
    const Step& s = steps_[k];
    StepInput& out = in.steps[k];
    out.entry = static_cast<unsigned>(s.type->currentIndex());
    std::optional<int64_t>* values[kFields] = {&out.water,    &out.delay,        &out.quantity,   &out.powder_speed,
                                               &out.whipping, &out.powder_delay, &out.whip_start, &out.whip_stop};
    for (int f = 0; f < kFields; ++f) *values[f] = number_of(s.fields[static_cast<size_t>(f)]);
  }
  return in;
}

// The fields a step uses follow its ingredient; the steps after a "No" are not used.
void RecipeDialog::update_steps() {
  // Once set, ended disables every later step box; "Don't change" sets it from the start.
  bool ended = recipe_dont_change_->isChecked();
  for (Step& s : steps_) {
    s.box->setEnabled(!ended);
    const unsigned entry = static_cast<unsigned>(s.type->currentIndex());
    const uint8_t type = ingredient_type_of_entry(entry);
    // Entry 1 is plain water; type 0 is "No".
    const bool brewed = is_brewed_type(type), water = entry == 1, none = type == 0;
    s.labels[kWhipping]->setText(qtext(brewed ? m::pre_infusion : m::whipping));
    s.units[kWhipping]->setText(qtext(brewed ? m::ml : m::ten_percent));
    s.labels[kPowderDelay]->setText(qtext(brewed ? m::pre_infusion_delay : m::powder_delay));
    // For brewed types the whipping field becomes a pre-infusion amount in ml (0..255); otherwise
    // it is a tenth-of-percent level (0..10).
    s.fields[kWhipping]->set_range(0, brewed ? 255 : 10);
    // No type uses nothing. Water uses water and delay. Brewed types add quantity, pre-infusion
    // and pre-infusion delay. Powder uses all eight fields.
    const bool used[kFields] = {!none, !none, !none && !water, !none && !water && !brewed, !none && !water,
                                !none && !water, !none && !water && !brewed, !none && !water && !brewed};
    for (int f = 0; f < kFields; ++f) {
      s.fields[static_cast<size_t>(f)]->setEnabled(used[f]);
      s.fields[static_cast<size_t>(f)]->setAccessibleName(s.box->title() + QStringLiteral(": ") +
                                                          spoken(s.labels[static_cast<size_t>(f)]->text()));
    }
    // The "No" step itself stays enabled so its type can be changed back; only the steps after it
    // are disabled.
    if (none) ended = true;
  }
}

void RecipeDialog::show_name() {
  std::optional<qint64> drink = selection_->number();
  QString name;
  // The number is range-checked before it indexes the 32 cells.
  if (drink && *drink >= 1 && *drink <= 32) {
    const ProductCell& cell = setup_.document.products.hot_cells[setup_.hot_section][*drink - 1];
    if (cell.present != kCellAbsent) {
      size_t n = 0;
      while (n < std::size(cell.name) && cell.name[n] != 0) ++n;
      name = QString::fromUtf16(cell.name, static_cast<qsizetype>(n));
    }
  }
  name_->setText(name);
}

bool RecipeDialog::ask(const Message& text, std::initializer_list<MessageArg> args) {
  return setup_.dialogs.ask_yes_no(this, qtext(msg::caption_warning), qtext(text, args), BoxIcon::Warning);
}

void RecipeDialog::press_ok() {
  // Validation happens in build_recipe. An error is shown with the number of the ingredient it
  // concerns, and the dialog stays open.
  RecipeResult result = build_recipe(read_input());
  if (result.error) {
    setup_.dialogs.inform(this, qtext(msg::shell::caption_error), qtext(*result.error, {MessageArg(result.ingredient)}),
                          BoxIcon::Error);
    return;
  }
  if (result.whip_start_too_early) {
    // Yes takes the corrected start; No leaves the dialog open to change it by hand.
    if (!setup_.dialogs.ask_yes_no(this, qtext(msg::shell::caption_error), qtext(m::whip_start_too_early),
                                   BoxIcon::Error))
      return;
    // whip_start_too_early is a 1-based step number, 0 when none; for example, 2 corrects
    // steps_[1]. The corrected value then also goes into the stored recipe.
    const unsigned k = result.whip_start_too_early - 1;
    steps_[k].fields[kWhipStart]->set_number(result.entry.whip_start[k]);
  }
  // A reference, so every write below goes straight into the document.
  RecipeEntry(&recipes)[32] = setup_.document.hot.recipes[setup_.hot_section];
  const auto target = static_cast<unsigned>(*read_input().drink);
  const unsigned opened = setup_.drink;
  // A nonzero set_mask means the target selection already holds a recipe.
  const bool target_set = recipes[target - 1].set_mask != 0;
  // The question comes only when an occupied target differs from the opened selection: a new
  // recipe asks to overwrite, an opened one asks to exchange.
  if (target_set && opened != target) {
    const bool yes = opened == 0 ? ask(m::overwrite, {MessageArg(target)})
                                 : ask(m::exchange, {MessageArg(target), MessageArg(opened), MessageArg(target)});
    if (!yes) return;
  }
  // For example, opening 3 and storing as 5 puts the old recipe 5 into slot 3 and the new one into
  // slot 5.
  if (opened != 0 && opened != target) recipes[opened - 1] = recipes[target - 1];  // exchanged (or emptied)
  recipes[target - 1] = result.entry;
  stored_ = target;
  accept();
}

}  // namespace mervik
