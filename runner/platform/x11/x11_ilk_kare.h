#pragma once

#include <QImage>
#include <QSize>

#include <functional>

class QWidget;

// The first frame of a window at a new size, drawn by the X server itself: the
// picture becomes the window's background, which the server paints as part of the
// map or the resize, before any other program can see the window. Without it the
// window shows black or its old picture until the toolkit's first paint arrives.
namespace vek::x11 {

// Until ilkKareyiKaldir: `ciz` draws the picture (boyut in device pixels) into an
// image the server reads through shared memory when it can, and that picture is
// what the window shows wherever it is exposed; a resize discards the old contents.
void ilkKareyiKoy(QWidget* pencere, QSize boyut, const std::function<void(QImage&)>& ciz);
// Until ilkKareyiKaldir: the window shows this colour wherever it is exposed and not
// painted yet (its first show, before the toolkit's first paint arrives).
void ilkRengiKoy(QWidget* pencere, QRgb renk);
// The window back to no background (the toolkit paints every exposure itself).
void ilkKareyiKaldir(QWidget* pencere);

}  // namespace vek::x11
