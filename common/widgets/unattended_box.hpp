#pragma once
// Picture mode (MERVIK_SCREENSHOT): a program that saves a picture of its window and
// ends has nobody to click its boxes. It shows none; each box is written to standard
// error instead, with the answer the program gave it.
#include <QString>
#include <cstdint>

#include "common/message.hpp"

namespace mervik {

// "PROGRAM: CAPTION: TEXT", and " — ANSWER" for a question (`answer` not null).
void print_unattended_box(const QString& caption, const QString& text, const Message* answer,
                          uint8_t language_index);

}  // namespace mervik
