// The reader's questions in the real message boxes: "Yes to all" answers the rest of
// the load's continue prompts, and the list of the questions with their lines follows.
#include <QPushButton>
#include <QTextEdit>
#include <fstream>

#include "box_clicker.hpp"
#include "common/crc16.hpp"
#include "configurator/shell/qt_user_dialogs.hpp"
#include "gui_fixture.hpp"

namespace mervik::test {
namespace {

// A configuration file around these lines, with the right control sum and count.
std::string configuration_file(const std::vector<std::string>& lines) {
  std::string body = "ST*001*0001\r\n";
  for (const std::string& l : lines) body += l + "\r\n";
  char g85[16];
  std::snprintf(g85, sizeof g85, "G85*%04X\r\n", crc16_update(0, body.data(), body.size()));
  return "DXS*MRV0000000*VA*V0/6*1\r\n" + body + g85 + "SE*" + std::to_string(lines.size() + 3) +
         "*0001\r\nDXE*1*1\r\n";
}

TEST_F(GuiTest, YesToAllInTheRealBoxThenTheListOfQuestions) {
  const std::string path = (dir / "C0000001.DTS").string();
  // Lines 3 to 6: four product numbers the reader cannot take.
  std::ofstream(path, std::ios::binary) << configuration_file({"PC1*1A0", "PC1*C33", "PC1*Z1", "PC1*1C"});
  QtUserDialogs real(*store);
  window = std::make_unique<MainWindow>(real, *store, zones, all_pages());

  int continue_boxes = 0;
  QString listing, summary;
  BoxClicker clicker([&](QMessageBox& box) -> QAbstractButton* {
    if (box.objectName() == "continue_box") {
      ++continue_boxes;
      EXPECT_EQ(box.findChild<QPushButton*>("yes_to_all")->text(), "Yes to all");
      return box.findChild<QPushButton*>(continue_boxes == 1 ? "yes" : "yes_to_all");
    }
    if (box.objectName() == "questions_box") {
      summary = box.text();
      listing = box.detailedText();
      // The details can be selected and copied.
      auto* details = box.findChild<QTextEdit*>();
      EXPECT_TRUE(details != nullptr && details->isReadOnly() &&
                  (details->textInteractionFlags() & Qt::TextSelectableByKeyboard));
    }
    return box.buttons().value(0);
  });
  window->open_command_line(QString::fromStdString(path));

  EXPECT_EQ(continue_boxes, 2);  // Yes, then Yes to all: the last two were not shown
  EXPECT_EQ(window->windowTitle().toStdString(), "Settings of Mervik VM v.0.01.16 (file C0000001.DTS)");
  const std::string wrong = ": Incorrect product number format in the PC101 record. Would you like to continue loading? — ";
  EXPECT_EQ(listing.toStdString(), "Line 3" + wrong + "Yes\nLine 4" + wrong + "Yes (to all)\nLine 5" + wrong +
                                       "Yes (to all)\nLine 6" + wrong + "Yes (to all)");
  EXPECT_EQ(summary.toStdString().substr(0, 42), "Questions asked while reading the file: 4.");
}

}  // namespace
}  // namespace mervik::test
