#pragma once
// The program's icon, drawn once: a cup above a vending machine's front.
#include <QIcon>

namespace mervik {

QIcon app_icon();

}  // namespace mervik
