// Qt's own texts in the configurator (file choosers, the buttons of standard dialogs
// and message boxes) follow the language chosen in the menu.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

// Each case pairs a language menu command with the texts Qt itself should then show: the Cancel
// button of a button box, the Yes button of a message box and the name label of Qt's own file
// chooser, with "&" marking the shortcut letter.
TEST_F(GuiTest, QtsOwnTextsFollowTheLanguageMenu) {
  make_window();
  struct Case {
    int command;
    const char* cancel;
    const char* file_name;
    const char* yes;
  } cases[] = {{MainWindow::kFrench, "Annuler", "&Nom de fichier :", "&Oui"},
               {MainWindow::kRussian, "Отмена", "&Имя файла:", "&Да"},
               {MainWindow::kGerman, "Abbrechen", "Datei&name:", "&Ja"},
               {MainWindow::kEnglish, "Cancel", "File &name:", "&Yes"}};
  for (const Case& c : cases) {
    // The language changes before the three widgets are built, so each one is made fresh in the
    // chosen language rather than retranslated afterwards.
    window->action(c.command)->trigger();
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel) << c.command;
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), c.yes) << c.command;
    QFileDialog chooser(window.get());
    // Only Qt's own chooser has a child label named fileNameLabel, so the native dialog is turned
    // off before the lookup.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    auto* file_name = chooser.findChild<QLabel*>("fileNameLabel");
    ASSERT_NE(file_name, nullptr);
    EXPECT_EQ(file_name->text().toStdString(), c.file_name) << c.command;
  }
  // English is set once more on the language object itself, so the last language picked here does
  // not carry into later tests.
  ui_language().set(kLangEnglish);
}

}  // namespace
}  // namespace mervik::test
