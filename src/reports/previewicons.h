#pragma once

#include <QCursor>
#include <QIcon>

// The pictures of the preview window's tool buttons and its zoom cursor, drawn rather than
// shipped, so they scale with the screen.
namespace previewicons {

QIcon FitPage();
QIcon FitWidth();
QIcon Magnifier();
QIcon Hand();
QCursor ZoomCursor();

} // namespace previewicons
