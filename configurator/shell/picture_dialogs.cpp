/*
 * Gives the picture-mode dialogs the current interface language's index.
 */
#include "configurator/shell/picture_dialogs.hpp"

#include "configurator/shell/ui_language.hpp"

namespace mervik {

uint8_t PictureDialogs::language_index() const { return ui_language().language_index; }

}  // namespace mervik
