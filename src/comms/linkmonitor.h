#pragma once

#include <QChar>
#include <QString>

// Where the link handler shows the records it exchanges: the line monitor window implements
// it, so the link handler needs no widgets. Characters carry one byte each.
class tLinkMonitor
{
public:
    virtual ~tLinkMonitor() = default;

    virtual void SetMonitorVisible(bool pVisible) = 0;
    // A whole frame sent to the panel, SOH first.
    virtual void AddTxString(const QString &NewVal) = 0;
    // A record received from the panel, fed as type, length, data and checksum.
    virtual void AddRxChar(QChar NewVal) = 0;
    virtual void AddRxString(const QString &NewVal) = 0;
};
