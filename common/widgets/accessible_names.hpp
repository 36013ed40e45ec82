#pragma once
// Names a screen reader can tell apart. A window may hold one label several times, once
// in each of its boxes ("Set min" under "Sensor 2" and under "Sensor 3"); such controls
// are named with their box's title first: "Sensor 2: Set min".
#include <cstdint>

class QWidget;

namespace mervik {

// For every name that more than one value control (list, number or text field) of
// `window` carries: each of them that stands in a titled box is renamed by that box.
void name_apart_by_boxes(QWidget* window, uint8_t language_index);

}  // namespace mervik
