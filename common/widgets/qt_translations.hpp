#pragma once
// Qt's own texts in the program's language: the file choosers ("Look in", "File
// name", Open, Save, Cancel, the column titles), the buttons of message boxes and of
// standard dialogs. They come from Qt's translation catalogues (qtbase_ru.qm ...),
// switched with the program's language.
#include <cstdint>

namespace mervik {

// Installs the catalogue of this language index (0 Russian, 1 English, 2 German,
// 3 French) in place of the previous one; English needs none. False when the
// catalogue is not installed on this system (Qt's English texts remain).
bool use_qt_translations(uint8_t language_index);

}  // namespace mervik
