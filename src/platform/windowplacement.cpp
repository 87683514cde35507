/*
 * Fits a frame into an area: shrunk to the area's size, then moved inside.
 */
#include "platform/windowplacement.h"

#include <QRect>

#include <algorithm>

namespace platform {

QRect KeepInside(const QRect &pFrame, const QRect &pArea)
{
    if (pArea.isEmpty())
        return pFrame;
    QRect fitted(pFrame.topLeft(), pFrame.size().boundedTo(pArea.size()));
    // Area 0 to 100 wide, frame 80 wide at x 50: left clamps to 20.
    fitted.moveLeft(std::clamp(fitted.left(), pArea.left(), pArea.left() + pArea.width() - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), pArea.top(), pArea.top() + pArea.height() - fitted.height()));
    return fitted;
}

} // namespace platform
