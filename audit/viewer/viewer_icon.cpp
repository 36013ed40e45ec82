/*
 * Paints the viewer's icon with QPainter on transparent pixmaps, a white rounded sheet outlined in
 * blue with three coloured bars, and caches one icon holding three sizes.
 */
#include "audit/viewer/viewer_icon.hpp"

#include <QPainter>
#include <QPixmap>

namespace mervik {

namespace {

QPixmap draw_icon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Coordinates are in sixteenths of the side so the drawing scales; at 32 pixels u is 2 and the
  // sheet's left edge is at x = 4.
  const double u = size / 16.0;
  // The sheet.
  p.setPen(QPen(QColor(0x2b, 0x4c, 0x7e), 0.8 * u));
  p.setBrush(QColor(0xfa, 0xfa, 0xf5));
  p.drawRoundedRect(QRectF(2 * u, 0.8 * u, 12 * u, 14.4 * u), 1.2 * u, 1.2 * u);
  // Three bars of counted sales.
  p.setPen(Qt::NoPen);
  const QColor bars[] = {QColor(0x2b, 0x4c, 0x7e), QColor(0x3f, 0x8f, 0xd2), QColor(0x6b, 0x3e, 0x26)};
  const double heights[] = {5, 8.5, 3.5};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(bars[i]);
    p.drawRect(QRectF((4 + i * 3) * u, (13 - heights[i]) * u, 2.2 * u, heights[i] * u));
  }
  return pixmap;
}

}  // namespace

QIcon viewer_icon() {
  // The static local is built on the first call only; later calls return the same cached icon.
  static const QIcon icon = [] {
    QIcon i;
    for (int size : {16, 32, 48}) i.addPixmap(draw_icon(size));
    return i;
  }();
  return icon;
}

}  // namespace mervik
