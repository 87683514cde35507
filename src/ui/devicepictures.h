#pragma once

#include <QPixmap>

#include <array>

// The device-type pictures of the device tool bars, the device grid and the device dialog:
// one 50 by 50 picture per device type 0 to 9, a greyed variant of each for disabled devices,
// and the picture of an empty position. The pictures are drawn here, on first use, and kept.
//
// Device types come from files and panel replies and can be any number: a type without a
// picture gets a neutral one instead of an index past the list.
class TDeviceImages
{
public:
    static constexpr int Count = 10;
    static constexpr int Size = 50;

    // The picture of an enabled device of pType.
    QPixmap Image(int pType) const;
    // The picture of a disabled device of pType.
    QPixmap DisabledImage(int pType) const;
    QPixmap Picture(int pType, bool pEnabled) const { return pEnabled ? Image(pType) : DisabledImage(pType); }
    // An empty position of the device grid.
    QPixmap EmptyImage() const;
    // The picture shown for a type that has none of its own.
    QPixmap NeutralImage() const;
    static bool HasImage(int pType) { return pType >= 0 && pType < Count; }

private:
    mutable std::array<QPixmap, Count> fEnabled;
    mutable std::array<QPixmap, Count> fDisabled;
    mutable QPixmap fEmpty;
    mutable QPixmap fNeutral;
};
