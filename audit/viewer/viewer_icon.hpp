#pragma once
// The viewer's icon, drawn once in 16, 32 and 48 pixels: a report sheet with bars.
#include <QIcon>

namespace mervik {

QIcon viewer_icon();

}  // namespace mervik
