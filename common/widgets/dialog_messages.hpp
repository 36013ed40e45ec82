#pragma once
// The texts of the shared widgets: the buttons of the message boxes and dialogs of
// both programs, and the names a screen reader is given.
#include "common/message.hpp"

namespace mervik::msg::dialogs {

inline constexpr Message button_ok{"ОК", "OK", "OK", "OK"};
inline constexpr Message button_cancel{"Отмена", "Cancel", "Abbrechen", "Annuler"};
inline constexpr Message button_yes{"Да", "Yes", "Ja", "Oui"};
inline constexpr Message button_no{"Нет", "No", "Nein", "Non"};

// A caption and what it names, as a screen reader says them together: "Summer time
// offset: +1:00", "Sensor 2: Set min".
inline constexpr Message caption_and_text{"%s: %s", "%s: %s", "%s: %s", "%s\u00a0: %s"};

inline constexpr const Message* dialog_messages[] = {&button_ok, &button_cancel, &button_yes, &button_no,
                                                     &caption_and_text};

}  // namespace mervik::msg::dialogs
