/*
 * Lets the user edit the three dictionary file paths, starting from the program settings, and on
 * OK rebuilds the dictionaries from them. Each row's browse button opens a file chooser seeded
 * with the field's text and writes back only a chosen name. press_ok passes the three paths to
 * choose_dictionaries, which can ask yes/no questions through the shared UserDialogs. Only a built
 * result replaces dictionaries(), updates the in-memory settings and is written to the settings
 * store, after which the dialog accepts even when a store write failed.
 */
#include "configurator/catalogue/dictionary_dialog.hpp"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/config_reader_messages.hpp"
#include "common/widgets/dialog_messages.hpp"
#include "common/widgets/qt_text.hpp"
#include "configurator/catalogue/catalogue_messages.hpp"
#include "configurator/catalogue/dictionaries.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

namespace m = msg::catalogue;

namespace {


// Maps a store write result to the error text to show, or nullptr for Ok; the trailing return
// covers a value outside the four enumerators.
const Message* store_failure(SettingsStore::WriteResult result) {
  switch (result) {
    case SettingsStore::WriteResult::Ok: return nullptr;
    case SettingsStore::WriteResult::AccessError: return &msg::shell::store_access_save;
    case SettingsStore::WriteResult::CreateError: return &msg::shell::store_create_error;
    case SettingsStore::WriteResult::SaveError: return &msg::shell::store_save_error;
  }
  return nullptr;
}

}  // namespace

DictionaryDialog::DictionaryDialog(UserDialogs& dialogs, SettingsStore& store, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), store_(store) {
  setWindowTitle(qtext(m::dictionary_title));
  const ProgramSettings& settings = program_settings();
  // The three parallel arrays are indexed alike: 0 products, 1 categories, 2 icons, the same order
  // path_field and press_ok use.
  const std::u16string* paths[3] = {&settings.products_xml, &settings.categories_xml, &settings.icons_xml};
  const Message* labels[3] = {&m::products_file, &m::categories_file, &m::icons_file};
  const char* names[3] = {"productsXML", "categoriesXML", "iconsXML"};
  auto* grid = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(qtext(*labels[i]));
    fields_[i] = new QLineEdit(from_u16(*paths[i]));
    // The object names are the same strings as the store keys press_ok writes.
    fields_[i]->setObjectName(QString::fromLatin1(names[i]));
    fields_[i]->setMaxLength(static_cast<int>(kMaxDictionaryPath));
    fields_[i]->setMinimumWidth(420);
    label->setBuddy(fields_[i]);
    browse_[i] = new QPushButton(qtext(m::browse));
    browse_[i]->setAccessibleName(qtext(m::browse) + QStringLiteral(": ") + qtext(*labels[i]));
    // i is captured by value so each button browses its own row.
    connect(browse_[i], &QPushButton::clicked, this, [this, i] { browse(i); });
    // Each entry takes two grid rows: the label spans both columns of row 2i, and the field and
    // its button share row 2i+1; icons (i = 2) use rows 4 and 5.
    grid->addWidget(label, 2 * i, 0, 1, 2);
    grid->addWidget(fields_[i], 2 * i + 1, 0);
    grid->addWidget(browse_[i], 2 * i + 1, 1);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(qtext(msg::dialogs::button_ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(qtext(msg::dialogs::button_cancel));
  // OK goes through press_ok rather than accept, so the dialog closes only once the dictionaries
  // are built.
  connect(buttons, &QDialogButtonBox::accepted, this, &DictionaryDialog::press_ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

void DictionaryDialog::browse(int index) {
  const Message* titles[3] = {&m::select_products, &m::select_categories, &m::select_icons};
  QStringList filters = {qtext(m::filter_xml) + QStringLiteral(" (*.xml *.XML)"),
                         qtext(m::filter_all) + QStringLiteral(" (*)")};
  // A cancelled choice (an empty optional) leaves the field unchanged.
  std::optional<QString> chosen = dialogs_.open_file_name(this, qtext(*titles[index]), filters, fields_[index]->text());
  if (chosen) fields_[index]->setText(*chosen);
}

void DictionaryDialog::press_ok() {
  const DictionaryPaths paths{to_u16(fields_[0]->text()), to_u16(fields_[1]->text()), to_u16(fields_[2]->text())};
  // Each question from choose_dictionaries becomes a yes/no warning box; an empty result leaves
  // the dialog open with nothing changed.
  std::optional<Dictionaries> chosen = choose_dictionaries(paths, [this](const Message& question) {
    return dialogs_.ask_yes_no(this, qtext(msg::caption_warning), qtext(question), BoxIcon::Warning);
  });
  if (!chosen) return;
  // The dictionaries are replaced before the settings are touched, so settings and store only
  // record paths whose dictionaries were built.
  dictionaries() = std::move(*chosen);
  ProgramSettings& settings = program_settings();
  settings.products_xml = paths.products;
  settings.categories_xml = paths.categories;
  settings.icons_xml = paths.icons;
  // Every path is kept; the first failure is reported once.
  for (auto [name, value] : {std::pair{"productsXML", &paths.products}, std::pair{"categoriesXML", &paths.categories},
                             std::pair{"iconsXML", &paths.icons}}) {
    // break stops after the first failing write, so keys after it are not written to the store in
    // this call, while the in-memory settings already hold all three.
    if (const Message* failure = store_failure(store_.write_text(name, *value))) {
      dialogs_.inform(this, qtext(msg::shell::caption_error), qtext(*failure), BoxIcon::Error);
      break;
    }
  }
  // Accepts even after a failed store write, because the dictionaries have already been replaced.
  accept();
}

// Runs the dialog modally; true only when press_ok reached accept.
bool run_dictionary_dialog(UserDialogs& dialogs, SettingsStore& store, QWidget* parent) {
  DictionaryDialog dialog(dialogs, store, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace mervik
