/*
 * Paints the program's icon with QPainter at 16, 32 and 48 pixels. It gathers the three into one
 * QIcon the first time app_icon is called and returns that same icon afterwards.
 */
#include "configurator/shell/app_icon.hpp"

#include <QPainter>
#include <QPixmap>

namespace mervik {

namespace {

QPixmap draw_icon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Shapes are laid out on a 16-unit grid scaled to the pixmap, so at 32 pixels one unit is 2
  // pixels.
  const double u = size / 16.0;
  // The machine: a dark cabinet with a lit display and a delivery slot.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2b, 0x4c, 0x7e));
  p.drawRoundedRect(QRectF(1 * u, 0.5 * u, 14 * u, 15 * u), 1.5 * u, 1.5 * u);
  p.setBrush(QColor(0x9f, 0xd8, 0xff));
  p.drawRect(QRectF(3 * u, 2 * u, 10 * u, 3 * u));
  p.setBrush(QColor(0x1a, 0x2a, 0x44));
  p.drawRect(QRectF(3 * u, 12 * u, 10 * u, 2 * u));
  // The cup.
  p.setBrush(QColor(0xf5, 0xf0, 0xe6));
  p.drawRoundedRect(QRectF(5 * u, 6.5 * u, 5 * u, 4.5 * u), 0.8 * u, 0.8 * u);
  p.setPen(QPen(QColor(0xf5, 0xf0, 0xe6), 0.9 * u));
  p.setBrush(Qt::NoBrush);
  // An outlined circle on the cup's right side, with no fill.
  p.drawEllipse(QRectF(9.3 * u, 7.4 * u, 2.2 * u, 2.2 * u));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x6b, 0x3e, 0x26));
  // A dark band across the top of the cup.
  p.drawRect(QRectF(5.6 * u, 7 * u, 3.8 * u, 1 * u));
  return pixmap;
}

}  // namespace

QIcon app_icon() {
  // A function-local static, built once on the first call.
  static const QIcon icon = [] {
    QIcon i;
    for (int size : {16, 32, 48}) i.addPixmap(draw_icon(size));
    return i;
  }();
  return icon;
}

}  // namespace mervik
