#pragma once

#include <QString>

// What the configuration model shows of a transfer in the status dialog: one check line per
// record, ticked as the record goes out or comes in, and the progress of a numbered series. The
// dialog implements it, so the model needs no widgets.
class tTransferStatus
{
public:
    virtual ~tTransferStatus() = default;

    // Appends an unchecked line and answers its index, counted from 0.
    virtual int AddStatusText(const QString &Value) = 0;
    // Ticks the line and makes its text the general status text.
    virtual void SetStatusChecked(int index) = 0;
    virtual void ClearStatusTexts() = 0;

    // The progress bar. The position is kept between 0 and the maximum.
    virtual int ProgressMax() const = 0;
    virtual void SetProgressMax(int pValue) = 0;
    virtual int ProgressPosition() const = 0;
    virtual void SetProgressPosition(int pValue) = 0;

    virtual void SetCancelVisible(bool pValue) = 0;
    // Shows the dialog without waiting for it (the line keeps being polled).
    virtual void ShowStatus() = 0;
};
