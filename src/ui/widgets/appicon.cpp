// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ambrel::ui {

QImage ApplicationIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0); // drawn on the SVG's 256 × 256 grid
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x3b, 0x5a));
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
    // The three arcs of the dial, each on its own circle of radius 84 as the SVG's arcs run
    // between their end points (centres worked out from them); angles in degrees,
    // counter-clockwise from three o'clock, negative spans run clockwise.
    auto arc = [&](QColor colour, QPointF centre, double fromDeg, double spanDeg) {
        QPen pen(colour, 18);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF circle(centre.x() - 84, centre.y() - 84, 168, 168);
        QPainterPath path;
        path.arcMoveTo(circle, fromDeg);
        path.arcTo(circle, fromDeg, spanDeg);
        p.drawPath(path);
    };
    arc(QColor(0x3d, 0x6f, 0x99), {128, 142.4}, 197.7, -215.4); // the whole dial
    arc(QColor(0x4c, 0xc3, 0x8a), {132, 168}, 180.0, -87.3);     // green: left end to the top
    arc(QColor(0xf2, 0xc1, 0x4e), {129.2, 168}, 90.8, -47.2);    // yellow: the top to two o'clock
    QPen needle(Qt::white, 10);
    needle.setCapStyle(Qt::RoundCap);
    p.setPen(needle);
    p.drawLine(QPointF(128, 168), QPointF(176, 104));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(128, 168), 14, 14);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(40);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 190, 256, 50), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Q7"));
    return image;
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size)));
    return icon;
}

} // namespace ambrel::ui
